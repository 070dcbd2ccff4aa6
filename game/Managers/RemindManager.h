#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Managers/Manager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"

class Tip;

// Everything the game tells the player outside a screen's own labels: tips, gain notices,
// error panels and confirmations.
class RemindManager : public Manager<RemindManager> {
public:
    platform::Ref<platform::GameObject> ui_Canvas;
    platform::Ref<platform::GameObject> tipPanel;
    platform::Ref<platform::GameObject> getItemPanel;
    platform::Ref<platform::GameObject> errorPanel;
    platform::Ref<platform::GameObject> determinePanel;
    std::vector<platform::Ref<Tip>> tip_List;
    std::vector<platform::Ref<Tip>> getItemTip_List;

    void TipShow(const std::string& text, bool isPower, bool isPwoerUp);
    void GetItemTipShow(std::shared_ptr<const platform::Sprite> icon, std::int64_t count,
                        bool isUnlock);
    void ErrorWarning(const std::string& text);
    void PanelDetermineShow(const std::string& text, std::function<void(bool)> callback);

protected:
    void Wake() override;
    void StartStep() override;

private:
    void FindContainers();
    static void TakePlacedTips(platform::GameObject& container,
                               std::vector<platform::Ref<Tip>>& pool);
    // The visible tip that `replaces` picks, shown again in its place, so that the notices of
    // one action read as one; else an inactive pooled tip, activated; a new one while fewer than
    // `most` are in the pool; else the oldest visible one.
    static Tip& NextTip(std::vector<platform::Ref<Tip>>& pool, platform::GameObject& container,
                        std::string_view prefab, std::size_t most,
                        const std::function<bool(const Tip&)>& replaces);

    bool containersFound_ = false;
    platform::Subscription storeRefused_;
};
