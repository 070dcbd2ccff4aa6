/*
 * Lays out the kept saves inside a window and returns the SaveBackupList that answers its buttons.
 * A stretched area object carries both the list component and the widgets, and their heights are
 * counted down from the same `top`. Each button is wired to a handler of the list as it is made,
 * and the list is given pointers to the rows, the page buttons and the texts that change.
 */
#include "Scenes/SaveBackupRows.h"

#include <string>

#include "Scenes/UiParts.h"
#include "Static/Layout.h"
#include "Static/Look.h"

namespace {

using platform::RectPoint;
using platform::RectTransform;
using platform::TextAnchor;

constexpr int kRowsPerPage = 6;
constexpr float kRowHeight = 60;
constexpr float kRowSpacing = 70;
constexpr float kSideMargin = 40;
// The page buttons either side of the page number.
constexpr float kPageButtonX = 300;
// Clear of the row's frame on the left and right.
constexpr float kCaptionInset = 24;

// A strip across the window, its upper edge `top` below the window's.
RectTransform Strip(float top, float height) {
    return RectTransform::TopRow(top, height, kSideMargin);
}

// Offsets from an upper pin grow upwards, hence the minus: a `top` of 500 puts the control 500
// below the window's edge.
RectTransform PageControl(float x, float top) {
    return RectTransform::Pinned(RectPoint::upperCenter, {x, -top}, Layout::pageButton);
}

}  // namespace

SaveBackupList& SaveBackupRows::Build(platform::GameObject& window, float top) {
    platform::GameObject& area = UiParts::CreateUi(window, "Backups", RectTransform::Stretch());
    auto& list = area.AddComponent<SaveBackupList>();
    UiParts::AddLabel(area, "Title", Strip(top, 50), Look::titleSize, TextAnchor::MiddleLeft,
                      "备份", Look::highlightGold);
    // Takes the same strip as the first row, from top + 70 and 60 high.
    list.emptyLabel = &UiParts::AddLabel(area, "Empty", Strip(top + 70, kRowHeight), Look::bodySize,
                                         TextAnchor::MiddleCenter, SaveBackupList::emptyCaption)
                           .gameObject();
    // Rows start at top + 70, top + 140 and so on to top + 420, each leaving a gap of 10 under its
    // 60.
    for (int row = 0; row < kRowsPerPage; ++row) {
        platform::Button& button =
            UiParts::AddButton(area, "Backup" + std::to_string(row + 1),
                               Strip(top + 70 + row * kRowSpacing, kRowHeight), "");
        // The handler gets the place on the page, 0 to 5, though the object's name counts from 1.
        UiParts::Wire(button, list, &SaveBackupList::OnBackupClick, row);
        platform::GameObject& caption = button.gameObject().Child("Text");
        *caption.rectTransform() = RectTransform::Inset({kCaptionInset, kCaptionInset, 0, 0});
        auto* text = caption.GetComponent<platform::Text>();
        text->fontSize = Look::bodySize;
        text->alignment = TextAnchor::MiddleLeft;
        // Both lists grow in the same pass, so one index finds a row and its text.
        list.rows.push_back(&button.gameObject());
        list.rowTexts.push_back(text);
    }
    // One step below the last row's start: 70 + 6 * 70 puts the page controls at top + 490.
    const float pagesY = top + 70 + kRowsPerPage * kRowSpacing;
    auto& previous =
        UiParts::AddButton(area, "PreviousPageBtn", PageControl(-kPageButtonX, pagesY), "上一页");
    UiParts::Wire(previous, list, &SaveBackupList::OnPreviousPageClick);
    auto& next =
        UiParts::AddButton(area, "NextPageBtn", PageControl(kPageButtonX, pagesY), "下一页");
    UiParts::Wire(next, list, &SaveBackupList::OnNextPageClick);
    list.previousPage_Btn = &previous.gameObject();
    list.nextPage_Btn = &next.gameObject();
    list.pageText = &UiParts::AddLabel(area, "PageText", PageControl(0, pagesY), Look::bodySize,
                                       TextAnchor::MiddleCenter);
    return list;
}
