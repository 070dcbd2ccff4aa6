#pragma once

#include <cstddef>
#include <vector>

#include "Json/SaveBackup.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

// The kept saves on the saves panel, a page of rows at a time: pressing one restores it behind
// a confirmation, the current save becoming a backup first; one that cannot be restored is only
// described, with where its file is.
class SaveBackupList : public platform::Behaviour {
public:
    // One row per kept save, filled from the top; rows past the last save are hidden.
    std::vector<platform::Ref<platform::GameObject>> rows;
    std::vector<platform::Ref<platform::Text>> rowTexts;
    platform::Ref<platform::GameObject> emptyLabel;
    platform::Ref<platform::GameObject> previousPage_Btn;
    platform::Ref<platform::GameObject> nextPage_Btn;
    platform::Ref<platform::Text> pageText;

    static constexpr const char* emptyCaption = "还没有备份";

    // Reads the kept saves again and shows the first page.
    void Refresh();
    void OnBackupClick(int row);
    void OnPreviousPageClick();
    void OnNextPageClick();

private:
    void ShowPage();
    void ConfirmedRestore(std::size_t index);
    std::size_t PageCount() const;

    std::vector<SaveBackup> backups_;
    std::size_t page_ = 0;
};
