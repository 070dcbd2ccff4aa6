#include "Scenes/SaveBackupRows.h"

#include <string>

#include "Scenes/UiParts.h"
#include "Static/Look.h"

namespace {

using platform::RectTransform;
using platform::TextAnchor;
using platform::Vector2;

constexpr int kRowsPerPage = 6;
constexpr float kRowHeight = 60;
constexpr float kRowSpacing = 70;
constexpr Vector2 kPageButton{200, 60};
// Clear of the row's frame on the left and right.
constexpr RectTransform kRowCaption{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-48, 0}};

// A strip across the window, its centre `y` below the top.
RectTransform Strip(float y, float height) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -y}, {-80, height}};
}

RectTransform AtTop(float x, float y, Vector2 size) {
    return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, -y}, size};
}

}  // namespace

SaveBackupList& SaveBackupRows::Build(platform::GameObject& window, float top) {
    platform::GameObject& area = UiParts::CreateUi(window, "Backups", RectTransform::Stretch());
    auto& list = area.AddComponent<SaveBackupList>();
    UiParts::AddLabel(area, "Title", Strip(top, 50), Look::titleSize, TextAnchor::MiddleLeft,
                      "备份", Look::highlightGold);
    list.emptyLabel = &UiParts::AddLabel(area, "Empty", Strip(top + 70, kRowHeight), Look::bodySize,
                                         TextAnchor::MiddleCenter, SaveBackupList::emptyCaption)
                           .gameObject();
    for (int row = 0; row < kRowsPerPage; ++row) {
        platform::Button& button =
            UiParts::AddButton(area, "Backup" + std::to_string(row + 1),
                               Strip(top + 70 + row * kRowSpacing, kRowHeight), "");
        UiParts::Wire(button, list, &SaveBackupList::OnBackupClick, row);
        platform::GameObject& caption = *button.gameObject().Find("Text");
        *caption.rectTransform() = kRowCaption;
        auto* text = caption.GetComponent<platform::Text>();
        text->fontSize = Look::bodySize;
        text->alignment = TextAnchor::MiddleLeft;
        list.rows.push_back(&button.gameObject());
        list.rowTexts.push_back(text);
    }
    const float pagesY = top + 70 + kRowsPerPage * kRowSpacing;
    auto& previous =
        UiParts::AddButton(area, "PreviousPageBtn", AtTop(-300, pagesY, kPageButton), "上一页");
    UiParts::Wire(previous, list, &SaveBackupList::OnPreviousPageClick);
    auto& next = UiParts::AddButton(area, "NextPageBtn", AtTop(300, pagesY, kPageButton), "下一页");
    UiParts::Wire(next, list, &SaveBackupList::OnNextPageClick);
    list.previousPage_Btn = &previous.gameObject();
    list.nextPage_Btn = &next.gameObject();
    list.pageText = &UiParts::AddLabel(area, "PageText", AtTop(0, pagesY, kPageButton),
                                       Look::bodySize, TextAnchor::MiddleCenter);
    return list;
}
