#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "DataBase/SpriteRef.h"
#include "DataBase/UpgradePrice.h"
#include "Managers/Manager.h"
#include "Static/AttributeType.h"
#include "Static/CountType.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

class CharacterEquipmet;
class Companion;

// Owner of the five currencies, the hero's attribute totals, the total profession level and the
// combat power.
class PowerManager : public Manager<PowerManager> {
public:
    // The hero without equipment and professions.
    static constexpr AttributeVector baseAttributes{100, 0, 100, 0, 1000, 0, 5, 10, 100, 100, 100};

    SpriteRef coin_Icon;
    SpriteRef gem_Icon;
    SpriteRef professionExp_Icon;
    SpriteRef skillExp_Icon;
    std::int64_t coin = 0;
    std::int64_t gem = 0;
    std::int64_t energy = 0;
    std::int64_t professionExp = 0;
    std::int64_t skillExp = 0;
    std::int32_t totalLevel = 0;
    std::int64_t power = 0;
    // Items are built and weighed before this manager starts, so the totals are never empty.
    AttributeVector attribute_List = baseAttributes;
    platform::Event<> OnPowerManagerChanged;

    // The hero's equipment, whose worn pieces every rebuild sums; set by the scene builder. While
    // unset the hero wears nothing.
    platform::Ref<const CharacterEquipmet> characterEquipmet;

    // 0 for a kind outside the enumeration.
    std::int64_t GetCount(CountType countType) const;
    // A gain: nothing for a count of 0 or less; a gain tip for every currency but energy.
    // Counters stop at the largest 64-bit value instead of wrapping.
    void AddCount(CountType countType, std::int64_t count);
    // A spend; a counter holding less than `count` is left as it is (the event is raised anyway).
    void DecreaseCount(CountType countType, std::int64_t count);
    // Upgrades of professions and companions: whether the three currencies of a cost are there;
    // paying them (profession experience, skill experience, coin) into a running total; and
    // the refund of a total, which gives back profession experience and coin only.
    bool CanPay(const UpgradePrice& cost) const;
    // What the player lacks for a cost: the currency short and by how much ("金币不足，还差1.2万"),
    // or every one short ("还差职业经验40、金币100"); nothing when it can be paid.
    std::optional<std::string> Shortfall(const UpgradePrice& cost) const;
    void Pay(const UpgradePrice& cost, UpgradePrice& paidTotal);
    void Refund(const UpgradePrice& paidTotal);
    // Rebuilds attribute_List, totalLevel and power from the base, the worn pieces, the
    // professions and the party.
    void AttributeUpdate(bool needTipShow);
    AttributeVector& GetAttributeList() { return attribute_List; }
    // The power worth of one attribute value, percent kinds weighed by attribute_List.
    std::int64_t PowerValueCal(AttributeType type, float value) const;
    // The power of a fighter whose totals are `totals`, rated as the hero's is: percent kinds
    // weighed by those same totals. An enemy's too.
    static std::int64_t PowerOf(const AttributeVector& totals);
    // What a companion at its current level adds to the party's power.
    std::int64_t CompanionPower(const Companion& companion) const;
    // NumberText's reading of a large number, under the name the screens know.
    static std::string NumToNumAndChinese(std::int64_t num);

protected:
    void StartStep() override;

private:
    std::int64_t* Counter(CountType countType);
    SpriteRef IconOf(CountType countType) const;
    void SumWornPieces();
    void SumProfessions();
    std::int64_t PartyPower() const;
};
