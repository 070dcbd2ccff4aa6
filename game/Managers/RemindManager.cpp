/*
 * Shows short-lived tips, error panels and yes/no questions on panels found under one tagged
 * canvas. The public operations look the containers up on demand, so they work before the first
 * frame as well as after it. Tips come from two bounded pools, one for messages and one for gains,
 * and NextTip decides which pooled tip a new notice takes over. Error panels and confirmations are
 * instantiated afresh instead, and a confirmation reports back through a callback once a button is
 * pressed.
 */
#include "Managers/RemindManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Json/StoreProblem.h"
#include "Managers/NotificationNames.h"
#include "Static/SceneTags.h"
#include "UI/ErrorPanel.h"
#include "UI/Tip.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"

namespace {

using Names = NotificationNames;

// Null both when no descendant has the name and when the one found has no Button, so a caller
// needs a single check.
platform::Button* ButtonOf(const platform::GameObject& panel, std::string_view name) {
    platform::GameObject* object = panel.FindInDescendants(name);
    return object ? object->GetComponent<platform::Button>() : nullptr;
}

// One confirmation: whichever button is pressed first answers, once.
struct Confirmation {
    std::function<void(bool)> callback;
    // A Ref, because the panel may already be gone by the time the callback returns.
    platform::Ref<platform::GameObject> panel;
    bool answered = false;

    // Both buttons of a panel end here; the first press wins and the later ones do nothing.
    void Answer(bool confirmed) {
        if (answered) {
            return;
        }
        // Set before the callback runs, so a callback that leads back here finds the question
        // already answered.
        answered = true;
        callback(confirmed);
        if (panel) {
            platform::Destroy(*panel);
        }
    }
};

}  // namespace

// A setting the store refused is kept and written with the next save; the game goes on.
void RemindManager::Wake() {
    // The handler tests this Ref before use, since a refused write may be reported when the
    // manager no longer exists.
    platform::Ref<RemindManager> self = this;
    storeRefused_ =
        platform::PlayerPrefs::WriteRefused().Subscribe([self](const platform::PrefsError& error) {
            if (self) {
                self->ErrorWarning(StoreProblemText(
                    error, "\n设置没能写入；游戏照常进行，下次保存时会再写一次。"));
            }
        });
}

void RemindManager::StartStep() {
    // An operation called before the first frame may have found them already.
    if (!containersFound_) {
        FindContainers();
    }
}

// Must succeed only once, as TakePlacedTips hides the placed tips and appends them to the pools: a
// second run would list each of them twice and hide those on show. The callers check
// containersFound_ for that.
void RemindManager::FindContainers() {
    platform::GameObject* canvas = gameObject().scene().FindWithTag(SceneTags::uiCanvas);
    if (!canvas) {
        throw std::runtime_error(std::string("RemindManager found no object tagged \"") +
                                 SceneTags::uiCanvas + "\"");
    }
    ui_Canvas = canvas;
    platform::GameObject& remindPanel = canvas->Child(Names::remindPanel);
    determinePanel = remindPanel.Child(Names::determinePanel);
    tipPanel = remindPanel.Child(Names::tipPanel);
    getItemPanel = remindPanel.Child(Names::getItemPanel);
    errorPanel = remindPanel.Child(Names::errorPanel);
    TakePlacedTips(*tipPanel, tip_List);
    TakePlacedTips(*getItemPanel, getItemTip_List);
    // Set last: when the canvas is missing, the throw leaves it false and the next operation
    // searches again.
    containersFound_ = true;
}

// Hides every child of the container, but pools only those with a Tip; other children just stay
// inactive.
void RemindManager::TakePlacedTips(platform::GameObject& container,
                                   std::vector<platform::Ref<Tip>>& pool) {
    for (platform::GameObject* child : container.children()) {
        child->SetActive(false);
        if (Tip* tip = child->GetComponent<Tip>()) {
            pool.emplace_back(tip);
        }
    }
}

// A pooled tip counts as free while its object is inactive. The searches run in order of
// preference: replace, reuse, then create or take the oldest. The caller must fill the returned
// tip, which may still hold an earlier notice. `most` has to be at least 1, as an empty pool has
// no oldest tip to give.
Tip& RemindManager::NextTip(std::vector<platform::Ref<Tip>>& pool, platform::GameObject& container,
                            std::string_view prefab, std::size_t most,
                            const std::function<bool(const Tip&)>& replaces) {
    // Destroyed tips go first: the searches below dereference each entry unchecked, and dead
    // entries would count towards `most`.
    std::erase_if(pool, [](const platform::Ref<Tip>& tip) { return !tip; });
    const auto visible = [](const platform::Ref<Tip>& tip) {
        return tip->gameObject().activeSelf();
    };
    for (const auto& tip : pool) {
        if (visible(tip) && replaces(*tip)) {
            return *tip;
        }
    }
    for (const auto& tip : pool) {
        if (!visible(tip)) {
            tip->gameObject().SetActive(true);
            return *tip;
        }
    }
    // Here each pooled tip is visible, so the pool's size is the number on show. With `most` at 3
    // and stamps 7, 4 and 9, the tip stamped 4 is taken over.
    if (pool.size() >= most) {
        const auto oldest = std::min_element(
            pool.begin(), pool.end(),
            [](const auto& a, const auto& b) { return a->showStamp() < b->showStamp(); });
        return **oldest;
    }
    Tip* created = platform::Resources::Instantiate(prefab, &container).GetComponent<Tip>();
    if (!created) {
        throw std::runtime_error("The template \"" + std::string(prefab) + "\" has no Tip");
    }
    pool.emplace_back(created);
    return *created;
}

// The power notices of one change (a companion moved takes its old place's power away and gives
// the new one's) and a tip repeated while it shows read as one tip with the last word.
void RemindManager::TipShow(const std::string& text, bool isPower, bool isPwoerUp) {
    if (!containersFound_) {
        FindContainers();
    }
    Tip& tip =
        NextTip(tip_List, *tipPanel, Names::tipPrefab, Names::tipsAbreast, [&](const Tip& shown) {
            // A power notice takes over a visible power tip whatever its text; a plain one only a
            // visible plain tip with the same text. Two different messages therefore show side by
            // side, while two power changes share one tip.
            return isPower ? shown.showsPower()
                           : !shown.showsPower() && shown.content->text == text;
        });
    if (isPower) {
        tip.SetPowerTip(text, isPwoerUp);
    } else {
        tip.SetTip(nullptr, text, false);
    }
}

// The count is written out in full, so 1500 reads "X1500". Once getItemTipsAbreast tips are
// showing, the next gain takes over the oldest.
void RemindManager::GetItemTipShow(std::shared_ptr<const platform::Sprite> icon, std::int64_t count,
                                   bool isUnlock) {
    if (!containersFound_) {
        FindContainers();
    }
    // Every gain counts, so none stands in for another.
    NextTip(getItemTip_List, *getItemPanel, Names::getItemTipPrefab, Names::getItemTipsAbreast,
            [](const Tip&) { return false; })
        .SetTip(std::move(icon), "X" + std::to_string(count), isUnlock);
}

void RemindManager::ErrorWarning(const std::string& text) {
    if (!containersFound_) {
        FindContainers();
    }
    // The same failure raised again while its panel is still up would only stack copies that
    // the player has to close one by one; bring the open one forward instead.
    for (ErrorPanel* open : errorPanel->GetComponentsInChildren<ErrorPanel>()) {
        // Only an identical text counts as the same failure; a different one gets a panel of its
        // own on top of those already open.
        if (open->Shows(text)) {
            open->gameObject().SetAsLastSibling();
            return;
        }
    }
    platform::GameObject& panel =
        platform::Resources::Instantiate(Names::errorPanelPrefab, &*errorPanel);
    panel.GetComponent<ErrorPanel>()->SetErrorPanel("错误警告", text);
}

// Returns at once; the callback runs later, when a button is pressed, with true for confirm and
// false for cancel. It must not be empty, since Answer calls it unchecked. Questions are not
// merged: asking twice opens two panels.
void RemindManager::PanelDetermineShow(const std::string& text,
                                       std::function<void(bool)> callback) {
    if (!containersFound_) {
        FindContainers();
    }
    platform::GameObject& panel =
        platform::Resources::Instantiate(Names::determinePanelPrefab, &*determinePanel);
    panel.GetComponent<ErrorPanel>()->SetErrorPanel("注意", text);

    platform::Button* confirm = ButtonOf(panel, Names::confirmButton);
    platform::Button* cancel = ButtonOf(panel, Names::cancelButton);
    if (!confirm || !cancel) {
        // A confirmation nobody can answer would cover the screen for good.
        platform::Destroy(panel);
        throw std::runtime_error(std::string("The template \"") + Names::determinePanelPrefab +
                                 "\" needs the buttons \"" + Names::confirmButton + "\" and \"" +
                                 Names::cancelButton + "\"");
    }
    // Shared by both listeners, so that they see the same `answered` flag and the callback lives
    // as long as either of them.
    auto confirmation = std::make_shared<Confirmation>(Confirmation{std::move(callback), &panel});
    confirm->AddListener([confirmation] { confirmation->Answer(true); });
    cancel->AddListener([confirmation] { confirmation->Answer(false); });
}
