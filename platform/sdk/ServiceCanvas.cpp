/*
 * Builds the widgets of the services' panels as child objects under one high-sorted canvas per
 * scene. Blocking layers and buttons start as an AddBox, which ignores the pointer, and then
 * switch its image to a raycast target. A plain box or label therefore never takes a press meant
 * for what lies under it.
 */
#include "platform/sdk/ServiceCanvas.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace platform {

GameObject& ServiceCanvas::In(Scene& scene) {
    // Found again by name, so panels of one scene share a canvas; a game object with the same name
    // would be taken for it.
    if (GameObject* found = scene.Find(kName)) {
        return *found;
    }
    GameObject& canvasObject = scene.CreateObject(kName);
    canvasObject.AddRectTransform();
    canvasObject.AddComponent<Canvas>().sortingOrder = kSortingOrder;
    return canvasObject;
}

GameObject& ServiceCanvas::AddBlockingLayer(GameObject& parent, const std::string& name,
                                            Color color) {
    GameObject& layer = AddBox(parent, name, RectTransform::Stretch(), color);
    layer.GetComponent<Image>()->raycastTarget = true;
    return layer;
}

GameObject& ServiceCanvas::AddBox(GameObject& parent, const std::string& name,
                                  const RectTransform& rect, Color color) {
    GameObject& box = parent.CreateChild(name);
    box.AddRectTransform(rect);
    auto& image = box.AddComponent<Image>();
    image.color = color;
    image.raycastTarget = false;
    return box;
}

Text& ServiceCanvas::AddLabel(GameObject& parent, const std::string& name,
                              const RectTransform& rect, float size, TextAnchor alignment,
                              const std::string& text, Color color) {
    GameObject& object = parent.CreateChild(name);
    object.AddRectTransform(rect);
    auto& label = object.AddComponent<Text>();
    label.fontSize = size;
    label.alignment = alignment;
    label.text = text;
    label.color = color;
    // Keeps the caption from catching the press, which has to reach the button's own image below
    // it.
    label.raycastTarget = false;
    return label;
}

Button& ServiceCanvas::AddButton(GameObject& parent, const std::string& name,
                                 const RectTransform& rect, const std::string& caption, Color fill,
                                 Color ink) {
    GameObject& object = AddBox(parent, name, rect, fill);
    // AddBox left this off, and without it the button would receive no presses.
    object.GetComponent<Image>()->raycastTarget = true;
    AddLabel(object, "Text", RectTransform::Stretch(), kButtonSize, TextAnchor::MiddleCenter,
             caption, ink);
    return object.AddComponent<Button>();
}

}  // namespace platform
