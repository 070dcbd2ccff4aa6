#!/usr/bin/env python3
"""Builds DataBaseID.json, the game's content, and checks it.

    python3 make_database.py            write DataBaseID.json next to this script and check it
    python3 make_database.py --check F  only check an existing file
    python3 make_database.py --report   also print the balance table

Enemy numbers are not typed in by hand: for every stage a reference hero is built from what
the stages before it pay (gear from drops, profession levels bought with idle income), and the
stage's enemies are scaled until that hero just wins a simulated battle most of the time.
"""

import json
import math
import random
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUT = HERE / "DataBaseID.json"

ATTRS = ["attack", "attack_per", "defence", "defence_per", "hp", "hp_per", "critical",
         "criticalDamage", "hit", "dodge", "energySpeed"]
A = {name: i for i, name in enumerate(ATTRS)}
HERO_BASE = [100, 0, 100, 0, 1000, 0, 5, 10, 100, 100, 100]
APPEARANCE_KINDS = ["Helmet", "Armor", "Shield", "Melee1H", "Melee2H", "Staff", "Bow", "Cape",
                    "Hair", "Beard", "Eyebrows", "Eyes", "Ears", "Mouth", "Mask", "Glasses"]
EQUIP_KINDS = ["Helmet", "Armor", "Gloves", "Boots", "Shield", "Melee1H", "Melee2H", "Staff",
               "Bow"]
QUALITY = ["普通", "优秀", "精良", "史诗", "传说", "神话"]

# ---------------------------------------------------------------- appearance parts

# (id suffix, name, kind, sprite name, description); "None" is the empty choice of a kind.
WARDROBE = [
    (1, "无头盔", "Helmet", "None", "不戴头盔，露出本来面目。"),
    (2, "旅人布衣", "Armor", "TravelerTunic", "踏上旅途时穿的朴素布衣。"),
    (3, "木制圆盾", "Shield", "WoodenBuckler", "橡木拼成的小圆盾。"),
    (4, "学徒短剑", "Melee1H", "ApprenticeSword", "剑术学徒的第一把剑。"),
    (5, "樵夫双手斧", "Melee2H", "WoodcutterAxe", "砍柴的斧头，也能劈开哥布林的脑袋。"),
    (6, "橡木法杖", "Staff", "OakStaff", "学院发给新生的法杖。"),
    (7, "猎人短弓", "Bow", "HunterBow", "村里猎人用惯的短弓。"),
    (8, "皮质兜帽", "Helmet", "LeatherHood", "挡风遮雨的皮兜帽。"),
    (9, "无披风", "Cape", "None", "不披披风，轻装上阵。"),
    (10, "无胡须", "Beard", "None", "刮得干干净净。"),
    (11, "无面具", "Mask", "None", "不戴面具。"),
    (12, "无眼镜", "Glasses", "None", "不戴眼镜。"),
    (13, "皮甲", "Armor", "LeatherArmor", "鞣制兽皮缝成的轻甲。"),
    (14, "利落短发", "Hair", "ShortHair", "干净利落的短发。"),
    (15, "飘逸长发", "Hair", "LongHair", "随风飘动的长发。"),
    (16, "马尾辫", "Hair", "Ponytail", "高高束起的马尾。"),
    (17, "刺猬头", "Hair", "SpikyHair", "根根竖起的短发。"),
    (18, "短须", "Beard", "StubbleBeard", "几天没刮的胡茬。"),
    (19, "山羊胡", "Beard", "GoateeBeard", "下巴上的一撮山羊胡。"),
    (20, "络腮胡", "Beard", "FullBeard", "浓密的络腮胡。"),
    (21, "平眉", "Eyebrows", "FlatBrows", "平直的眉毛。"),
    (22, "剑眉", "Eyebrows", "SharpBrows", "英气逼人的剑眉。"),
    (23, "柳叶眉", "Eyebrows", "ArchedBrows", "弯弯的柳叶眉。"),
    (24, "圆眼", "Eyes", "RoundEyes", "圆溜溜的眼睛。"),
    (25, "细长眼", "Eyes", "NarrowEyes", "细长的眼睛。"),
    (26, "明亮双眸", "Eyes", "BrightEyes", "清澈明亮的双眼。"),
    (27, "坚毅之眼", "Eyes", "SternEyes", "目光坚定。"),
    (28, "尖耳", "Ears", "PointedEars", "微微尖起的耳朵。"),
    (29, "人类耳朵", "Ears", "HumanEars", "普通的人类耳朵。"),
    (30, "精灵长耳", "Ears", "ElfEars", "精灵血统的长耳。"),
    (31, "微笑", "Mouth", "SmileMouth", "嘴角带笑。"),
    (32, "抿嘴", "Mouth", "FlatMouth", "紧抿双唇。"),
]

# Parts won on stages, from 102000033 on.
STAGE_PARTS = [
    ("铁盔", "Helmet", "IronHelm"), ("骑士头盔", "Helmet", "KnightHelm"),
    ("巫师尖帽", "Helmet", "WizardHat"), ("骷髅面盔", "Helmet", "SkullHelm"),
    ("熔岩战盔", "Helmet", "MagmaHelm"), ("星辉王冠", "Helmet", "StarCrown"),
    ("锁子甲", "Armor", "ChainMail"), ("骑士板甲", "Armor", "KnightPlate"),
    ("法师长袍", "Armor", "MageRobe"), ("骨甲", "Armor", "BoneArmor"),
    ("熔火战甲", "Armor", "MagmaPlate"), ("星辰圣甲", "Armor", "StarPlate"),
    ("铁皮盾", "Shield", "IronShield"), ("鸢形盾", "Shield", "KiteShield"),
    ("骨盾", "Shield", "BoneShield"), ("龙鳞盾", "Shield", "DragonShield"),
    ("星辰之盾", "Shield", "StarAegis"),
    ("铁剑", "Melee1H", "IronSword"), ("弯刀", "Melee1H", "Scimitar"),
    ("骨刃", "Melee1H", "BoneBlade"), ("炎之剑", "Melee1H", "FlameSword"),
    ("星陨剑", "Melee1H", "StarfallSword"),
    ("战锤", "Melee2H", "WarHammer"), ("巨剑", "Melee2H", "Greatsword"),
    ("死神镰刀", "Melee2H", "ReaperScythe"), ("龙牙巨斧", "Melee2H", "DragonAxe"),
    ("星碎巨刃", "Melee2H", "StarBreaker"),
    ("水晶法杖", "Staff", "CrystalStaff"), ("毒藤杖", "Staff", "VineStaff"),
    ("亡灵法杖", "Staff", "NecroStaff"), ("炎魔之杖", "Staff", "InfernoStaff"),
    ("星界法杖", "Staff", "AstralStaff"),
    ("长弓", "Bow", "Longbow"), ("复合弓", "Bow", "CompositeBow"),
    ("骨弓", "Bow", "BoneBow"), ("凤凰弓", "Bow", "PhoenixBow"), ("星弦神弓", "Bow", "StarBow"),
    ("旅行斗篷", "Cape", "TravelCloak"), ("赤红披风", "Cape", "RedCape"),
    ("暗影斗篷", "Cape", "ShadowCloak"), ("龙翼披风", "Cape", "DragonCape"),
    ("星河披风", "Cape", "GalaxyCape"),
    ("脏辫", "Hair", "Dreadlocks"), ("莫西干", "Hair", "Mohawk"), ("银白长发", "Hair", "SilverHair"),
    ("长须", "Beard", "LongBeard"),
    ("盗贼面巾", "Mask", "BanditMask"), ("骷髅面具", "Mask", "SkullMask"),
    ("恶魔面具", "Mask", "DemonMask"),
    ("圆框眼镜", "Glasses", "RoundGlasses"), ("单片镜", "Glasses", "Monocle"),
    ("护目镜", "Glasses", "Goggles"),
    ("獠牙", "Mouth", "FangMouth"), ("赤红之瞳", "Eyes", "RedEyes"),
]

APPEARANCE_BASE = 102000000


def appearance_rows():
    rows = []
    for suffix, name, kind, path, desc in WARDROBE:
        rows.append(dict(ID=APPEARANCE_BASE + suffix, Name=name, Type=kind, Path=path,
                         Description=desc, GetMethod="初始拥有"))
    for i, (name, kind, path) in enumerate(STAGE_PARTS):
        rows.append(dict(ID=APPEARANCE_BASE + 33 + i, Name=name, Type=kind, Path=path,
                         Description=f"冒险途中获得的{name}。", GetMethod="关卡挂机解锁"))
    return rows


def part_id(path):
    for suffix, _, _, p, _ in WARDROBE:
        if p == path:
            return APPEARANCE_BASE + suffix
    for i, (_, _, p) in enumerate(STAGE_PARTS):
        if p == path:
            return APPEARANCE_BASE + 33 + i
    raise KeyError(path)

# ---------------------------------------------------------------- items

MATERIALS = [
    # (name, quality, icon, description)
    ("铁矿石", 0, "IronOre", "最常见的矿石，铁匠铺的基础原料。"),
    ("粗糙兽皮", 0, "RoughHide", "未经鞣制的兽皮。"),
    ("魔力碎晶", 1, "ManaShard", "蕴含微弱魔力的晶体碎片。"),
    ("精钢锭", 1, "SteelIngot", "反复锻打的精钢。"),
    ("秘银锭", 2, "MithrilIngot", "轻如羽毛、坚逾精钢的秘银。"),
    ("幽魂精华", 3, "SoulEssence", "从亡者墓地收集的灵魂残片。"),
    ("熔火之心", 4, "MoltenCore", "熔火山脉深处跳动的火焰核心。"),
    ("龙鳞", 4, "DragonScale", "巨龙脱落的鳞片，刀枪不入。"),
    ("星辰之尘", 5, "Stardust", "星陨天穹飘落的微光尘埃。"),
    ("神谕结晶", 5, "OracleCrystal", "传说中凝结了神谕的结晶。"),
]
MATERIAL_BASE = 101000000

# Equipment icon names are the appearance sprite names of the same kind, so one icon entry serves
# both; gloves and boots use the armour set's name (their icons are the set's piece icons).
ARMOR_SETS = ["LeatherArmor", "ChainMail", "KnightPlate", "BoneArmor", "MagmaPlate", "StarPlate"]
EQUIP_PATHS = {
    "Helmet": ["LeatherHood", "IronHelm", "KnightHelm", "SkullHelm", "MagmaHelm", "StarCrown"],
    "Armor": ARMOR_SETS,
    "Gloves": ARMOR_SETS,
    "Boots": ARMOR_SETS,
    "Shield": ["WoodenBuckler", "IronShield", "KiteShield", "BoneShield", "DragonShield",
               "StarAegis"],
    "Melee1H": ["ApprenticeSword", "IronSword", "Scimitar", "BoneBlade", "FlameSword",
                "StarfallSword"],
    "Melee2H": ["WoodcutterAxe", "WarHammer", "Greatsword", "ReaperScythe", "DragonAxe",
                "StarBreaker"],
    "Staff": ["OakStaff", "CrystalStaff", "VineStaff", "NecroStaff", "InfernoStaff",
              "AstralStaff"],
    "Bow": ["HunterBow", "Longbow", "CompositeBow", "BoneBow", "PhoenixBow", "StarBow"],
}
EQUIP_NAMES = {
    "Helmet": ["皮质兜帽", "铁盔", "骑士头盔", "骷髅面盔", "熔岩战盔", "星辉王冠"],
    "Armor": ["皮甲", "锁子甲", "骑士板甲", "骨甲", "熔火战甲", "星辰圣甲"],
    "Gloves": ["皮手套", "锁环护手", "骑士铁手套", "骨爪护手", "熔火护手", "星辰护手"],
    "Boots": ["皮靴", "锁环战靴", "骑士铁靴", "骨刺战靴", "熔火战靴", "星辰之靴"],
    "Shield": ["木制圆盾", "铁皮盾", "鸢形盾", "骨盾", "龙鳞盾", "星辰之盾"],
    "Melee1H": ["学徒短剑", "铁剑", "弯刀", "骨刃", "炎之剑", "星陨剑"],
    "Melee2H": ["樵夫双手斧", "战锤", "巨剑", "死神镰刀", "龙牙巨斧", "星碎巨刃"],
    "Staff": ["橡木法杖", "水晶法杖", "毒藤杖", "亡灵法杖", "炎魔之杖", "星界法杖"],
    "Bow": ["猎人短弓", "长弓", "复合弓", "骨弓", "凤凰弓", "星弦神弓"],
}
WEAPON_KINDS = {"Shield", "Melee1H", "Melee2H", "Staff", "Bow"}


def equip_id(kind, quality):
    return 101100000 + EQUIP_KINDS.index(kind) * 100 + quality + 1


def material_id(index):
    return MATERIAL_BASE + index + 1


def decomposition(kind, quality):
    # Metal from weapons and shields, hide and scale from what is worn on the body; higher
    # qualities add their own rare material on top of the common one.
    common = material_id(0) if kind in WEAPON_KINDS else material_id(1)
    rare = {0: None, 1: material_id(3 if kind in WEAPON_KINDS else 2), 2: material_id(4),
            3: material_id(5), 4: material_id(6 if kind in WEAPON_KINDS else 7),
            5: material_id(8 if quality % 2 else 9)}[quality]
    parts = [f"{common}>{2 + quality * 2}"]
    if rare:
        parts.append(f"{rare}>{1 + quality // 2}")
    if quality == 5:
        parts.append(f"{material_id(9)}>1")
    return ";".join(parts)


def item_rows():
    rows = []
    for i, (name, quality, icon, desc) in enumerate(MATERIALS):
        rows.append(dict(ID=material_id(i), Name=name, Status=quality, Type=0,
                         AppearanceType="", Value="", Price="", Path=icon, Description=desc,
                         GetMethod="分解装备、关卡挂机获得"))
    for kind in EQUIP_KINDS:
        for q in range(6):
            rows.append(dict(ID=equip_id(kind, q), Name=EQUIP_NAMES[kind][q], Status=q, Type=1,
                             AppearanceType=kind, Value="", Price=decomposition(kind, q),
                             Path=EQUIP_PATHS[kind][q],
                             Description=f"{QUALITY[q]}品质的{EQUIP_NAMES[kind][q]}。",
                             GetMethod="关卡挂机掉落"))
    return rows

# ---------------------------------------------------------------- professions and skills

PROF_BASE = 105000000
# (suffix, name, quality, max level, condition, follow-ups, upgrade, price levels, page, icon, text)
BASIC_PRICE = [(0, 40, 100), (10, 300, 800), (20, 900, 2400)]
ADV_PRICE = [(0, 1000, 2500), (15, 4000, 10000), (30, 10000, 25000)]
# Legendary levels past 40 stay within reach of the last chapter's idle income, so that the hero
# keeps growing there however the drops fall.
LEGEND_PRICE = [(0, 15000, 40000), (20, 40000, 100000), (40, 50000, 125000), (100, 80000, 200000)]
PROFESSIONS = [
    (1, "战士", 1, 20, [], [5, 8], dict(attack=5, defence=5, hp=80), BASIC_PRICE, 0,
     "Warrior", "以剑盾守护同伴的前线战士。"),
    (2, "法师", 1, 20, [], [6], dict(attack=8, critical=1, criticalDamage=2), BASIC_PRICE, 0,
     "Mage", "手持法杖、操纵元素的施法者。"),
    (3, "游侠", 1, 20, [], [7], dict(attack=6, hit=8, dodge=4), BASIC_PRICE, 0,
     "Ranger", "穿行林间、百步穿杨的弓手。"),
    (4, "牧师", 1, 20, [], [8], dict(defence=4, hp=120, energySpeed=2), BASIC_PRICE, 0,
     "Priest", "以圣光治愈伤痛的神职者。"),
    (5, "狂战士", 2, 30, [1], [9], dict(attack=15, hp=150, criticalDamage=3), ADV_PRICE, 1,
     "Berserker", "以怒火为刃、越战越勇。"),
    (6, "大魔导师", 2, 30, [2], [10], dict(attack=20, critical=1, hit=5), ADV_PRICE, 1,
     "Archmage", "通晓高阶奥术的魔法大师。"),
    (7, "神射手", 2, 30, [3], [10], dict(attack=14, hit=12, dodge=8), ADV_PRICE, 1,
     "Marksman", "箭无虚发的传奇射手。"),
    (8, "圣骑士", 3, 30, [4, 1], [11], dict(defence=15, hp=300, hit=4), ADV_PRICE, 1,
     "Paladin", "身披圣光的重甲骑士。"),
    (9, "剑圣", 4, 100, [5], [], dict(attack=25, critical=1, criticalDamage=5, dodge=10),
     LEGEND_PRICE, 2, "BladeSaint", "剑道臻于化境的宗师。"),
    (10, "元素领主", 4, 100, [6, 7], [], dict(attack=30, hit=20, energySpeed=3), LEGEND_PRICE, 2,
     "ElementLord", "号令风火雷电的元素之主。"),
    (11, "龙骑士", 5, 100, [8], [], dict(attack=20, defence=25, hp=500), LEGEND_PRICE, 2,
     "DragonKnight", "与巨龙缔结契约的骑士。"),
]
PAGE_NAMES = ["基础职业", "进阶职业", "传奇职业"]

SKILLS = {
    1: [("裂地斩", "Cleave", "挥剑劈砍前方敌人。"), ("坚盾", "ShieldWall", "举盾格挡，减少受到的伤害。")],
    2: [("火球术", "Fireball", "掷出一枚炽热的火球。"), ("冰霜新星", "FrostNova", "冻结周围的敌人。")],
    3: [("穿云箭", "PiercingArrow", "穿透一列敌人的强力箭矢。"), ("疾风步", "SwiftStep", "身形如风，提高闪避。")],
    4: [("治愈术", "Heal", "恢复一名同伴的生命。"), ("神圣护盾", "HolyShield", "为同伴施加护盾。")],
    5: [("旋风斩", "Whirlwind", "旋转挥砍周围所有敌人。"), ("血怒", "BloodRage", "以生命换取攻击力。")],
    6: [("陨石术", "Meteor", "召唤陨石轰击敌阵。"), ("奥术飞弹", "ArcaneMissile", "连续发射奥术飞弹。")],
    7: [("箭雨", "ArrowRain", "向敌阵倾泻箭雨。"), ("鹰眼", "EagleEye", "锁定弱点，提高暴击。")],
    8: [("审判", "Judgement", "以圣光审判敌人。"), ("圣佑", "DivineGrace", "圣光庇佑全体同伴。")],
    9: [("万剑归宗", "ThousandBlades", "万千剑影同时斩下。"), ("无我", "Selfless", "心剑合一，无视防御。")],
    10: [("元素风暴", "ElementStorm", "风火雷电齐落。"), ("元素护体", "ElementWard", "元素之力环绕护身。")],
    11: [("龙息", "DragonBreath", "驱使巨龙喷吐烈焰。"), ("龙鳞守护", "DragonGuard", "以龙鳞抵御伤害。")],
}
SKILL_BASE = 106000000


def skill_id(prof_suffix, n):
    return SKILL_BASE + prof_suffix * 100 + n


def price_text(levels, extra_item=None):
    parts = []
    for i, (level, exp, coin) in enumerate(levels):
        costs = [f"0>{exp}", f"2>{coin}"]
        # Material costs are listed as flavour on the middle price level.
        if extra_item and i == 1:
            costs.append(f"{extra_item[0]}>{extra_item[1]}")
        parts.append(f"{level}:" + "/".join(costs))
    return ";".join(parts)


def upgrade_text(gains):
    return "/".join(f"{k}>{v}" for k, v in gains.items())


def profession_rows():
    rows = []
    for (suffix, name, status, max_level, cond, after, gains, price, page, icon,
         desc) in PROFESSIONS:
        material = material_id(min(9, 2 + page * 3))
        rows.append(dict(ID=PROF_BASE + suffix, Name=name, Status=status, MaxLevel=max_level,
                         Condition=";".join(str(PROF_BASE + c) for c in cond),
                         AfterProfession=";".join(str(PROF_BASE + a) for a in after),
                         Base=upgrade_text(gains), Upgrade=upgrade_text(gains),
                         Value=f"{page}>{PAGE_NAMES[page]}",
                         UpgradePrice=price_text(price, (material, 5 + 5 * page)),
                         Path=icon, Description=desc, GetMethod="消耗职业经验与金币升级"))
    return rows


def skill_rows():
    rows = []
    for suffix, name, status, *_ in PROFESSIONS:
        for n, (sname, icon, desc) in enumerate(SKILLS[suffix], start=1):
            rows.append(dict(ID=skill_id(suffix, n), Name=sname, Status=status, Type=n - 1,
                             BelongTo=str(PROF_BASE + suffix), MaxLevel=10,
                             Energy=30 + 20 * status, Value=100 + 50 * status * n,
                             Path=icon, Description=desc, GetMethod="学习职业后获得"))
    return rows

# ---------------------------------------------------------------- companions

COMPANION_BASE = 107000000
COMPANION_PRICE = [(0, 30, 100), (10, 400, 1500), (30, 4000, 15000)]
COMPANIONS = [
    # (name, quality, type, max, professions, upgrade, look, description)
    ("艾琳", 1, 0, 30, [1], dict(attack=32.5, defence=24, hp=420), "Ailin",
     "村口铁匠的女儿，剑术扎实。"),
    ("墨言", 1, 2, 30, [2], dict(attack=45.5, critical=0.5, criticalDamage=1.5, hp=250), "Moyan",
     "沉默寡言的学院法师。"),
    ("风歌", 1, 1, 30, [3], dict(attack=38, hit=12.5, dodge=10.5, hp=300), "Fengge",
     "爱唱歌的精灵游侠。"),
    ("白露", 2, 2, 30, [4], dict(attack=20, defence=30.5, hp=650, energySpeed=1.5), "Bailu",
     "温柔的见习牧师。"),
    ("铁山", 2, 0, 40, [5, 1], dict(attack=52.5, defence=30, hp=600, criticalDamage=2), "Tieshan",
     "来自北境的狂战士。"),
    ("紫宸", 3, 2, 40, [6, 2], dict(attack=66.5, critical=0.8, hit=16, hp=400), "Zichen",
     "出身皇族的大魔导师。"),
    ("青岚", 3, 1, 40, [7, 3], dict(attack=58, hit=22.5, dodge=18, hp=450), "Qinglan",
     "百发百中的神射手。"),
    ("赛琳娜", 4, 2, 50, [8, 4], dict(attack=48, defence=62.5, hp=1250, hit=13.5), "Selina",
     "手持圣杖的圣骑士团长。"),
]


def companion_rows():
    rows = []
    base = "attack>100/defence>100/hp>1000/hit>100/dodge>100/energySpeed>100/critical>5/" \
           "criticalDamage>10"
    for i, (name, status, ctype, max_level, profs, gains, look, desc) in enumerate(COMPANIONS):
        levels = [(lv if lv < 30 else max_level, sk, coin) for lv, sk, coin in COMPANION_PRICE]
        price = ";".join(f"{lv}:1>{sk}/2>{coin}" for lv, sk, coin in levels)
        skills = [skill_id(p, n) for p in profs for n in (1, 2)][:3]
        rows.append(dict(ID=COMPANION_BASE + i + 1, Name=name, Status=status, Type=ctype,
                         MaxLevel=max_level,
                         Profession=";".join(str(PROF_BASE + p) for p in profs),
                         Skill=";".join(str(s) for s in skills), Base=base,
                         Upgrade=upgrade_text(gains), Value="", UpgradePrice=price, Path=look,
                         Description=desc, GetMethod="消耗技能经验与金币招募升级"))
    return rows

# ---------------------------------------------------------------- enemies and stages

ENEMY_BASE = 108000000
CHAPTERS = [
    # (title, stage count, normal enemies, boss, stage names)
    ("翠风森林", 8,
     [("哥布林", "Goblin", "投掷石块"), ("森林狼", "ForestWolf", "撕咬"),
      ("毒蘑菇怪", "Mushroom", "毒孢子")],
     ("哥布林酋长", "GoblinChief", "战吼"),
     ["林间小径", "猎人营地", "狼嚎山谷", "蘑菇洞窟", "古树之心", "哥布林哨站", "荆棘要塞",
      "酋长王座"]),
    ("幽暗沼泽", 9,
     [("蜥蜴人", "Lizardman", "长矛突刺"), ("腐化史莱姆", "Slime", "分裂"),
      ("巫毒蛙人", "FrogShaman", "巫毒诅咒")],
     ("沼泽九头蛇", "MarshHydra", "毒液喷吐"),
     ["泥泞渡口", "迷雾水洼", "蛙人部落", "腐木林", "沉没神殿", "瘴气深潭", "毒沼祭坛",
      "蛇巢外围", "九头蛇之巢"]),
    ("亡者墓地", 9,
     [("骷髅战士", "Skeleton", "骨刃连斩"), ("幽魂", "Wraith", "灵魂尖啸"),
      ("食尸鬼", "Ghoul", "腐爪")],
     ("巫妖王", "LichKing", "死亡凋零"),
     ["荒废墓园", "无名坟场", "白骨长廊", "幽魂回廊", "尸骨地穴", "亡灵礼拜堂", "诅咒钟楼",
      "冥河渡口", "巫妖王座"]),
    ("熔火山脉", 10,
     [("火元素", "FireElemental", "烈焰冲击"), ("熔岩巨人", "LavaGolem", "熔岩重拳"),
      ("地狱犬", "Hellhound", "烈焰吐息")],
     ("炎魔领主", "FlameLord", "炎爆术"),
     ["焦土山道", "硫磺温泉", "黑曜石矿坑", "熔岩瀑布", "火山口边缘", "地狱犬巢穴", "烈焰熔炉",
      "灰烬王庭", "熔火之心", "炎魔圣殿"]),
    ("星陨天穹", 10,
     [("星辰守卫", "StarSentinel", "星光斩"), ("虚空行者", "VoidWalker", "虚空撕裂"),
      ("堕落天使", "FallenAngel", "堕光审判")],
     ("混沌古龙", "ChaosDragon", "混沌龙息"),
     ["云端阶梯", "陨星荒原", "星辉神殿", "虚空裂隙", "天使墓园", "破碎星桥", "永夜回廊",
      "众神遗迹", "星穹之巅", "混沌龙巢"]),
]
STAGE_BASE = 103000000
# Minutes a player is expected to idle on a stage before beating the next one.
IDLE_MINUTES = [3, 300, 1000, 1000, 600]
# How much tougher than the reference hero's match each stage is, chapter by chapter: a player
# with a party and skills is stronger than he, who fights alone, and from the third chapter on he
# earns INCOME_BOOST times the income the reference hero is reckoned with. Found with
# `quillmere-tool sim progress` over seeds 1 to 32 (scripts/progress-table), so that the stages of
# a chapter ask a like share of its time and each chapter takes longer than the one before.
STAGE_TOUGHNESS = [
    [1, 1, 1, 1, 1, 1, 1, 0.85],
    [1.135, 1.216, 1.38, 1.266, 1.265, 1.339, 1.434, 1.521, 1.287],
    [1.755, 2.091, 2.015, 1.759, 1.364, 1.691, 1.442, 1.478, 1.165],
    [1.491, 1.705, 1.483, 1.498, 1.558, 1.298, 1.384, 1.433, 1.488, 1.207],
    [2.078, 2.58, 2.334, 2.528, 2.796, 2.562, 2.81, 3.071, 3.314, 2.843],
]
EQUIP_CHANCE = [15, 6, 4, 3, 5]
# A stage often falls to a lucky win long before the hero wins it most times; the faster he grows
# between two stages set further apart, the less that luck weighs in a chapter's waits.
INCOME_BOOST = [1, 1, 1.5, 2, 2.5]


def enemy_ids():
    """Enemy id per chapter: three normal kinds, then the boss."""
    ids, n = [], 0
    for _, _, normals, boss, _ in CHAPTERS:
        chapter = []
        for _ in normals + [boss]:
            n += 1
            chapter.append(ENEMY_BASE + n)
        ids.append(chapter)
    return ids


def enemy_rows():
    rows = []
    for (title, _, normals, boss, _), ids in zip(CHAPTERS, enemy_ids()):
        for (name, path, skill), eid in zip(normals + [boss], ids):
            rows.append(dict(ID=eid, Name=name, Skill=skill, Path=path))
    return rows


def stage_list():
    """Flat list of (chapter index, number from 1, stage count of the chapter, name)."""
    out = []
    for c, (_, count, _, _, names) in enumerate(CHAPTERS):
        assert len(names) == count
        for num in range(1, count + 1):
            out.append((c, num, count, names[num - 1]))
    return out


def equip_level(s):
    return 1 + round(2.6 * s)


def income(s):
    exp = round(8 * 1.13 ** s)
    return exp, max(1, round(exp * 0.6)), exp * 3


def waves(s, c, num, count, ids):
    """Enemy text of stage s: two waves at a chapter's start, three from its third stage with
    elites in the last one, the chapter's champion as an elite half-way and its boss at the
    end. The number of units stays about even so that a chapter can share one scale."""
    normals, boss = ids[:3], ids[3]
    if s == 0:
        return f"{normals[0]}*0>2;{normals[0]}*0>2"
    boss_stage = num == count
    wave_count = 2 if num < 3 or boss_stage else 3
    per_wave = 4 if wave_count == 2 else 3
    out = []
    for w in range(wave_count):
        a, b = normals[(num + w) % 3], normals[(num + w + 1) % 3]
        groups = [f"{a}*0>{per_wave - per_wave // 2}", f"{b}*0>{per_wave // 2}"]
        if w == wave_count - 1 and num >= 3 and not boss_stage:
            groups.append(f"{normals[(num + 2) % 3]}*1>{1 + num // 7}")
        if w == wave_count - 1 and num == count // 2 + 1:
            groups.append(f"{boss}*1>1")
        out.append("/".join(groups))
    if boss_stage:
        out.append(f"{normals[0]}*1>1/{boss}*2>1/{normals[1]}*1>1")
    return ";".join(out)

# Which equipment a stage may drop: the list turns so that every few stages cover the body.
DROP_ROTATION = [("Melee2H", "Armor"), ("Helmet", "Melee1H"), ("Gloves", "Boots"),
                 ("Staff", "Shield"), ("Bow", "Armor"), ("Helmet", "Gloves"),
                 ("Boots", "Melee2H"), ("Shield", "Staff"), ("Bow", "Melee1H")]


def stage_drops(s, c, num, count):
    q_low, q_high = min(5, c), min(5, c + 1)
    kinds = DROP_ROTATION[s % len(DROP_ROTATION)]
    quality = [q_low, q_high if num == count or num > count // 2 else q_low]
    return [(equip_id(k, q), q) for k, q in zip(kinds, quality)]


def stage_rewards(s, c, num, count, part_cursor):
    exp, skill, coin = income(s)
    exp, skill, coin = (round(INCOME_BOOST[c] * amount) for amount in (exp, skill, coin))
    entries = [f"0>{exp}", f"1>{skill}", f"2>{coin}"]
    mat_common = material_id(s % 2)
    entries.append(f"{mat_common}>C:{1 + c}")
    if c >= 1:
        entries.append(f"{material_id(min(9, 1 + 2 * c))}>%:{[0, 20, 12.5, 8, 5][c]}")
    for eid, _ in stage_drops(s, c, num, count):
        entries.append(f"{eid}>%:{EQUIP_CHANCE[c]}")
    parts = []
    if num == count:
        # A chapter's boss gives its prize for sure.
        parts.append((part_cursor.pop(0), "C:1"))
    for _ in range(2 if num == count else 1):
        if part_cursor:
            parts.append((part_cursor.pop(0), f"%:{[5, 2.5, 1.5, 1, 0.5][c]}"))
    for pid, mode in parts:
        entries.append(f"{pid}>{mode}")
    return ";".join(entries), [pid for pid, _ in parts]

# ---------------------------------------------------------------- balance model


def equip_vector(kind, level):
    """Expected attributes of a piece of that kind and level: main values plus the mean roll."""
    v = [0.0] * 11
    main = {
        "Helmet": [("hp", 100 * level + 1000), ("defence", 10 * level + 100)],
        "Armor": [("hp", 100 * level + 1000), ("defence", 10 * level + 100)],
        "Gloves": [("hp", 100 * level + 1000), ("hit", 10 * level + 100)],
        "Boots": [("hp", 100 * level + 1000), ("dodge", 10 * level + 100)],
        "Shield": [("defence", 10 * level + 100), ("defence_per", 10)],
        "Melee1H": [("attack", 10 * level + 100), ("attack_per", 10)],
        "Melee2H": [("attack", 2 * (10 * level + 100)), ("attack_per", 20)],
        "Staff": [("attack", 2 * (10 * level + 100)), ("attack_per", 20)],
        "Bow": [("attack", 2 * (10 * level + 100)), ("attack_per", 20)],
    }[kind]
    for name, value in main:
        v[A[name]] += value
    roll_max = {"attack": 10 * level, "defence": 10 * level, "hit": 10 * level,
                "dodge": 10 * level, "hp": 100 * level, "attack_per": 10, "defence_per": 10,
                "hp_per": 10, "criticalDamage": 10, "critical": 5}
    double = 2 if kind in ("Melee2H", "Staff", "Bow") else 1
    for name, top in roll_max.items():
        v[A[name]] += 0.4 * (1 + top) / 2 * double
    return v


def effective(vec):
    return dict(A=vec[0] * (1 + vec[1] / 100), D=vec[2] * (1 + vec[3] / 100),
                HP=vec[4] * (1 + vec[5] / 100), crit=vec[6], critD=vec[7], hit=vec[8],
                dodge=vec[9])


def buy_professions(exp_budget, coin_budget):
    """Spends the budget the way a thrifty player would: always the cheapest next level among
    the professions whose prerequisites are at their maximum."""
    levels = {p[0]: 0 for p in PROFESSIONS}
    info = {p[0]: p for p in PROFESSIONS}

    def cost(suffix):
        lv, table = levels[suffix], info[suffix][7]
        for (l0, e0, c0), (l1, e1, c1) in zip(table, table[1:]):
            if l0 <= lv < l1:
                return (e0 + (e1 - e0) * (lv - l0) // (l1 - l0),
                        c0 + (c1 - c0) * (lv - l0) // (l1 - l0))
        return None

    while True:
        options = []
        for suffix, p in info.items():
            if levels[suffix] >= p[3]:
                continue
            if levels[suffix] == 0 and any(levels[c] < info[c][3] for c in p[4]):
                continue
            options.append((cost(suffix), suffix))
        options = [o for o in options if o[0] and o[0][0] <= exp_budget and o[0][1] <= coin_budget]
        if not options:
            return levels
        (e, c), suffix = min(options)
        exp_budget -= e
        coin_budget -= c
        levels[suffix] += 1


def reference_hero(s, stages):
    """What a player who idled the expected time on every earlier stage has at stage s."""
    exp = coin = 0
    gear = {}
    for j in range(s):
        c = stages[j][0]
        e, _, co = income(j)
        exp += e * IDLE_MINUTES[c]
        coin += co * IDLE_MINUTES[c]
        # Drops are counted only from a stage idled long enough to expect one of each piece.
        if j <= s - 2 and IDLE_MINUTES[c] * EQUIP_CHANCE[c] / 100 >= 1:
            for eid, _ in stage_drops(j, *stages[j][:3]):
                kind = EQUIP_KINDS[(eid - 101100000) // 100]
                gear[kind] = max(gear.get(kind, 0), equip_level(j))
    vec = list(map(float, HERO_BASE))
    # The hero wears a two-handed weapon, helmet, armour, gloves and boots.
    for kind in ("Melee2H", "Helmet", "Armor", "Gloves", "Boots"):
        if kind in gear:
            vec = [a + b for a, b in zip(vec, equip_vector(kind, gear[kind]))]
    levels = buy_professions(exp, coin)
    for p in PROFESSIONS:
        for name, gain in p[6].items():
            if name not in ("attack_per", "defence_per", "hp_per"):
                vec[A[name]] += gain * levels[p[0]]
    return vec, sum(levels.values())


def simulate(hero, enemy_waves, rng):
    """One battle, hero alone: 2 s attack cycle, hits 0.3 s after the swing, a short walk at
    the start of every wave. Returns (won, seconds)."""
    h = effective(hero)
    hero_hp = h["HP"]

    def strike(att, dfn):
        damage = att["A"]
        if rng.uniform(0, 100) <= att["crit"]:
            damage *= att["critD"] / 100 + 1
        p = att["hit"] * 0.19999999 / dfn["dodge"] + 0.8 if dfn["dodge"] > 0 else 2
        if p < 1 and rng.random() > p:
            return 0.0
        ratio = min(att["A"] / dfn["D"], 2) if dfn["D"] > 0 else 2
        return ratio * damage

    t = 0.0
    for wave in enemy_waves:
        foes = [dict(e, cur=e["HP"]) for e in wave]
        t = math.ceil(t) + 2.5
        hero_next = t
        foe_next = [t + rng.uniform(0, 0.5) for _ in foes]
        target = None
        while any(f["cur"] > 0 for f in foes):
            if t > 600:
                return False, t
            nxt = min([hero_next] + [n for n, f in zip(foe_next, foes) if f["cur"] > 0])
            t = nxt
            if hero_next == nxt:
                if target is None or target["cur"] <= 0:
                    target = rng.choice([f for f in foes if f["cur"] > 0])
                target["cur"] -= strike(h, target)
                hero_next = t + 2.0
            for i, f in enumerate(foes):
                if f["cur"] > 0 and foe_next[i] == nxt:
                    hero_hp -= strike(f, h)
                    foe_next[i] = t + 2.0
            if hero_hp <= 0:
                return False, t
    return True, t


def enemy_stats(hero, scale):
    h = effective(hero)
    ratio = 1.7
    # At scale 1 a normal enemy takes two and a half of the hero's plain hits and hits back
    # for about a third of the hero's defence.
    base = dict(defence=h["A"] / ratio, hp=2.5 * h["A"] * ratio * scale,
                attack=h["D"] * 0.55 * math.sqrt(scale), hit=h["dodge"] * 0.7,
                dodge=h["hit"] * 0.8, critical=5, criticalDamage=50)
    elite = dict(base, hp=base["hp"] * 2.5, attack=base["attack"] * 1.2,
                 defence=base["defence"] * 1.15, critical=10, criticalDamage=80)
    boss = dict(base, hp=base["hp"] * 8, attack=base["attack"] * 1.35,
                defence=base["defence"] * 1.3, critical=15, criticalDamage=100)
    as_int = lambda d: {k: max(1, int(round(v))) for k, v in d.items()}
    return as_int(base), as_int(elite), as_int(boss)


def attribute_text(d):
    return "/".join(f"{k}>{d[k]}" for k in ("attack", "defence", "hp", "hit", "dodge",
                                             "critical", "criticalDamage"))


def battle_waves(enemys, normal, elite, boss):
    def unit(d):
        return dict(A=d["attack"], D=d["defence"], HP=d["hp"], crit=d["critical"],
                    critD=d["criticalDamage"], hit=d["hit"], dodge=d["dodge"])
    out = []
    for wave in enemys.split(";"):
        units = []
        for group in wave.split("/"):
            head, count = group.split(">")
            kind = int(head.split("*")[1])
            units += [unit({2: boss, 1: elite}.get(kind, normal))] * int(count)
        out.append(units)
    return out


def win_rate(hero, enemys, stats, runs, seed):
    rng = random.Random(seed)
    results = [simulate(hero, battle_waves(enemys, *stats), rng) for _ in range(runs)]
    wins = [t for ok, t in results if ok]
    return len(wins) / runs, (sum(wins) / len(wins) if wins else None)


def tune_stage(hero, enemys, seed):
    """The largest enemy scale at which the reference hero still wins nine battles in ten."""
    lo, hi = 0.05, 4.0
    for _ in range(14):
        mid = (lo + hi) / 2
        rate, _ = win_rate(hero, enemys, enemy_stats(hero, mid), 120, seed)
        lo, hi = (mid, hi) if rate >= 0.9 else (lo, mid)
    return lo

# ---------------------------------------------------------------- assembly


def adventure_rows(report=None):
    stages = stage_list()
    if [len(row) for row in STAGE_TOUGHNESS] != [count for _, count, *_ in CHAPTERS]:
        raise SystemExit("STAGE_TOUGHNESS needs one value per stage of each chapter")
    ids = enemy_ids()
    part_cursor = [part_id(p) for _, _, p in STAGE_PARTS]
    heroes = [reference_hero(s, stages) for s in range(len(stages))]
    texts = [waves(s, c, num, count, ids[c]) for s, (c, num, count, _) in enumerate(stages)]
    tuned = [tune_stage(heroes[s][0], texts[s], seed=s) for s in range(len(stages))]
    # A stage is never scaled above a later stage of its chapter, so enemy numbers only grow
    # through a chapter; the slack keeps a player a little behind the reference from being
    # stopped cold.
    scale = list(tuned)
    for s in range(len(stages) - 2, -1, -1):
        if stages[s][0] == stages[s + 1][0]:
            scale[s] = min(scale[s], scale[s + 1])
    rows = []
    for s, (c, num, count, name) in enumerate(stages):
        hero, total_level = heroes[s]
        enemys = texts[s]
        stats = enemy_stats(hero, 0.85 * scale[s] * STAGE_TOUGHNESS[c][num - 1])
        rate, seconds = win_rate(hero, enemys, stats, 300, seed=1000 + s)
        star = int(math.ceil((seconds or 60) * 1.3 / 5) * 5)
        value, _ = stage_rewards(s, c, num, count, part_cursor)
        rows.append(dict(ID=STAGE_BASE + (c + 1) * 1000 + num, Name=name, Chapter=c + 1,
                         Num=num, Level=total_level, EquipLevel=equip_level(s),
                         StarCondition=str(star), Enemys=enemys,
                         Normal=attribute_text(stats[0]), Elite=attribute_text(stats[1]),
                         Boss=attribute_text(stats[2]), Value=value,
                         Description=f"{CHAPTERS[c][0]}：{name}"))
        if report is not None:
            bare, _ = win_rate(list(map(float, HERO_BASE)), enemys, stats, 200, seed=2000 + s)
            weak_hero, _ = reference_hero(max(0, s - 4), stages)
            weak, _ = win_rate(weak_hero, enemys, stats, 200, seed=3000 + s)
            report.append((c + 1, num, total_level, equip_level(s), round(effective(hero)["A"]),
                           round(effective(hero)["HP"]), stats[0]["hp"], rate, weak, bare,
                           star))
    if part_cursor:
        raise SystemExit(f"{len(part_cursor)} appearance parts are on no stage")
    return rows


def build(report=None):
    db = {}
    db["ItemDB"] = item_rows()
    db["AppearanceDB"] = appearance_rows()
    db["AdventureDB"] = adventure_rows(report)
    db["ProfessionDB"] = profession_rows()
    db["SkillDB"] = skill_rows()
    db["CompanionDB"] = companion_rows()
    db["EnemyDB"] = enemy_rows()
    db["ShopDB"] = []
    return db

# ---------------------------------------------------------------- check

FIELDS = {
    "ItemDB": [("ID", int), ("Name", str), ("Status", int), ("Type", int),
               ("AppearanceType", str), ("Value", str), ("Price", str), ("Path", str),
               ("Description", str), ("GetMethod", str)],
    "AppearanceDB": [("ID", int), ("Name", str), ("Type", str), ("Path", str),
                     ("Description", str), ("GetMethod", str)],
    "AdventureDB": [("ID", int), ("Name", str), ("Chapter", int), ("Num", int), ("Level", int),
                    ("EquipLevel", int), ("StarCondition", str), ("Enemys", str),
                    ("Normal", str), ("Elite", str), ("Boss", str), ("Value", str),
                    ("Description", str)],
    "ProfessionDB": [("ID", int), ("Name", str), ("Status", int), ("MaxLevel", int),
                     ("Condition", str), ("AfterProfession", str), ("Base", str),
                     ("Upgrade", str), ("Value", str), ("UpgradePrice", str), ("Path", str),
                     ("Description", str), ("GetMethod", str)],
    "SkillDB": [("ID", int), ("Name", str), ("Status", int), ("Type", int), ("BelongTo", str),
                ("MaxLevel", int), ("Energy", int), ("Value", int), ("Path", str),
                ("Description", str), ("GetMethod", str)],
    "CompanionDB": [("ID", int), ("Name", str), ("Status", int), ("Type", int),
                    ("MaxLevel", int), ("Profession", str), ("Skill", str), ("Base", str),
                    ("Upgrade", str), ("Value", str), ("UpgradePrice", str), ("Path", str),
                    ("Description", str), ("GetMethod", str)],
    "EnemyDB": [("ID", int), ("Name", str), ("Skill", str), ("Path", str)],
    "ShopDB": [("ID", int), ("Name", str), ("Value", str), ("Description", str)],
}

INT = r"\s*[+-]?\d+\s*"
NUM = r"\s*[+-]?\d+(\.\d+)?\s*"
ATTR = r"\s*(" + "|".join(ATTRS) + r"|\d+)\s*"
ID_LIST = re.compile(r"^(\d+(;\d+)*)?$")
PRICE = re.compile(r"^(\d+>\d+(;\d+>\d+)*)?$")
PROF_UPGRADE = re.compile(rf"^{ATTR}>{INT}(/{ATTR}>{INT})*$")
COMP_UPGRADE = re.compile(rf"^{ATTR}>{NUM}(/{ATTR}>{NUM})*$")
UPGRADE_PRICE = re.compile(rf"^({INT}:{INT}>{INT}(/{INT}>{INT})*(;{INT}:{INT}>{INT}(/{INT}>{INT})*)*)?$")
ENEMY_ATTRS = re.compile(r"^(" + "|".join(ATTRS) + r")>-?\d+(/(" + "|".join(ATTRS) + r")>-?\d+)*$")
ENEMYS = re.compile(r"^\d+\*\d+>\d+(/\d+\*\d+>\d+)*(;\d+\*\d+>\d+(/\d+\*\d+>\d+)*)*$")
REWARD = re.compile(r"^(\d+)>(?:(\d+)|C:(\d+)|%:(\d+(?:\.\d+)?))$")
INT32 = (-2 ** 31, 2 ** 31 - 1)


def check(db):
    errors = []

    def err(where, text):
        errors.append(f"{where}: {text}")

    if list(db) != list(FIELDS):
        err("file", f"lists must be {list(FIELDS)} in that order, found {list(db)}")
        return errors
    ids = {}
    for name, fields in FIELDS.items():
        seen = set()
        for i, row in enumerate(db[name]):
            where = f"{name}[{i}]"
            if list(row) != [f for f, _ in fields]:
                err(where, f"keys {list(row)} are not {[f for f, _ in fields]}")
                continue
            for field, kind in fields:
                value = row[field]
                if type(value) is not kind:
                    err(where, f"{field} must be {kind.__name__}")
                elif kind is int and not INT32[0] <= value <= INT32[1]:
                    err(where, f"{field} out of 32-bit range")
            if row["ID"] in seen:
                err(where, f"duplicate ID {row['ID']}")
            seen.add(row["ID"])
        ids[name] = seen
    if errors:
        return errors

    items = {r["ID"]: r for r in db["ItemDB"]}
    parts = {r["ID"]: r for r in db["AppearanceDB"]}
    profs = {r["ID"]: r for r in db["ProfessionDB"]}
    skills = {r["ID"]: r for r in db["SkillDB"]}

    for r in db["ItemDB"]:
        where = f"ItemDB {r['ID']}"
        if not 101000001 <= r["ID"] <= 101999999:
            err(where, "item id outside 101000001..101999999")
        if not 0 <= r["Status"] <= 5:
            err(where, "Status outside 0..5")
        if r["Type"] == 1:
            if r["AppearanceType"] not in EQUIP_KINDS:
                err(where, f"equipment of unwearable kind {r['AppearanceType']!r}")
        elif r["Type"] == 0:
            if r["AppearanceType"] or r["Price"]:
                err(where, "a normal item has no kind and no yield")
        else:
            err(where, "Type must be 0 or 1")
        if not PRICE.match(r["Price"]):
            err(where, f"malformed Price {r['Price']!r}")
        elif r["Price"]:
            for entry in r["Price"].split(";"):
                mid, _ = map(int, entry.split(">"))
                if mid not in items or items[mid]["Type"] != 0:
                    err(where, f"Price names {mid}, which is no material")
        if not r["Path"]:
            err(where, "empty Path")

    kinds_seen = {}
    for r in db["AppearanceDB"]:
        where = f"AppearanceDB {r['ID']}"
        if not 102000001 <= r["ID"] <= 102999999:
            err(where, "appearance id outside 102000001..102999999")
        if r["Type"] not in APPEARANCE_KINDS:
            err(where, f"Type {r['Type']!r} is not a part kind")
        if r["Path"] == "None" and r["Type"] in ("Armor", "Bow"):
            err(where, "an armour set or bow cannot be the empty choice")
        kinds_seen.setdefault(r["Type"], set()).add(r["Path"])
    defaults = {102000001: ("Helmet", True), 102000002: ("Armor", False),
                102000003: ("Shield", False), 102000004: ("Melee1H", False),
                102000005: ("Melee2H", False), 102000006: ("Staff", False),
                102000007: ("Bow", False), 102000009: ("Cape", True),
                102000010: ("Beard", True), 102000011: ("Mask", True),
                102000012: ("Glasses", True), 102000014: ("Hair", False),
                102000021: ("Eyebrows", False), 102000026: ("Eyes", False),
                102000029: ("Ears", False), 102000031: ("Mouth", False)}
    for pid, (kind, empty) in defaults.items():
        if pid not in parts:
            err("AppearanceDB", f"default part {pid} missing")
        elif parts[pid]["Type"] != kind or (parts[pid]["Path"] == "None") != empty:
            err("AppearanceDB", f"default part {pid} must be a {'None' if empty else 'real'} {kind}")
    for pid in range(102000001, 102000033):
        if pid not in parts:
            err("AppearanceDB", f"starting wardrobe part {pid} missing")

    # Equipment icons are looked up in the same icon collection as appearance parts.
    for r in db["ItemDB"]:
        if r["Type"] == 1:
            kind = r["AppearanceType"]
            source = "Armor" if kind in ("Gloves", "Boots") else kind
            if r["Path"] not in kinds_seen.get(source, ()):
                err(f"ItemDB {r['ID']}", f"icon {r['Path']!r} matches no {source} part")

    for r in db["ProfessionDB"]:
        where = f"ProfessionDB {r['ID']}"
        for field in ("Condition", "AfterProfession"):
            if not ID_LIST.match(r[field]):
                err(where, f"malformed {field}")
            elif r[field]:
                for pid in map(int, r[field].split(";")):
                    if pid not in profs:
                        err(where, f"{field} names unknown profession {pid}")
        for field in ("Base", "Upgrade"):
            if not PROF_UPGRADE.match(r[field]):
                err(where, f"malformed {field} {r[field]!r}")
        check_price(err, where, r["UpgradePrice"], r["MaxLevel"], items)
        page = r["Value"].split(">")[0]
        if not re.fullmatch(INT, page) or int(page) < 0:
            err(where, "Value must start with a page index")
    check_follow_up_cycles(err, profs)
    pages = {int(r["Value"].split(">")[0]) for r in db["ProfessionDB"]}
    if pages != set(range(len(pages))) or len(pages) < 2:
        err("ProfessionDB", f"pages {sorted(pages)} are not 0..n with n >= 1")
    for staff in (105000002, 105000004):
        if staff not in profs:
            err("ProfessionDB", f"staff profession {staff} missing")

    per_prof = {}
    for r in db["SkillDB"]:
        where = f"SkillDB {r['ID']}"
        if not re.fullmatch(INT, r["BelongTo"]) or int(r["BelongTo"]) not in profs:
            err(where, f"BelongTo {r['BelongTo']!r} names no profession")
        else:
            per_prof[int(r["BelongTo"])] = per_prof.get(int(r["BelongTo"]), 0) + 1
    for pid in profs:
        if per_prof.get(pid, 0) < 2:
            err(f"ProfessionDB {pid}", "fewer than two skills")

    for r in db["CompanionDB"]:
        where = f"CompanionDB {r['ID']}"
        for field, known in (("Profession", profs), ("Skill", skills)):
            if not ID_LIST.match(r[field]):
                err(where, f"malformed {field}")
            elif r[field]:
                for x in map(int, r[field].split(";")):
                    if x not in known:
                        err(where, f"{field} names unknown id {x}")
        if len(r["Skill"].split(";")) > 3:
            err(where, "more than three skills")
        for field in ("Base", "Upgrade"):
            if not COMP_UPGRADE.match(r[field]):
                err(where, f"malformed {field} {r[field]!r}")
        check_price(err, where, r["UpgradePrice"], r["MaxLevel"], items)

    enemies = ids["EnemyDB"]
    for r in db["EnemyDB"]:
        if not r["Path"]:
            err(f"EnemyDB {r['ID']}", "empty Path")
    unlocked = set()
    chapters = {}
    for r in db["AdventureDB"]:
        where = f"AdventureDB {r['ID']}"
        chapters.setdefault(r["Chapter"], []).append(r["Num"])
        if not re.fullmatch(r"\d+", r["StarCondition"]):
            err(where, "StarCondition must be a decimal integer")
        if not ENEMYS.match(r["Enemys"]):
            err(where, f"malformed Enemys {r['Enemys']!r}")
        else:
            for group in re.split("[;/]", r["Enemys"]):
                eid = int(group.split("*")[0])
                if eid not in enemies:
                    err(where, f"Enemys names unknown enemy {eid}")
        for field in ("Normal", "Elite", "Boss"):
            if not ENEMY_ATTRS.match(r[field]):
                err(where, f"malformed {field} {r[field]!r}")
        for entry in r["Value"].split(";"):
            m = REWARD.match(entry)
            if not m:
                err(where, f"malformed reward {entry!r}")
                continue
            rid = int(m.group(1))
            if rid in (0, 1, 2):
                if m.group(2) is None:
                    err(where, f"currency reward {entry!r} needs a plain amount")
            elif 101000001 <= rid <= 101999999:
                if m.group(2) is not None or rid not in items:
                    err(where, f"item reward {entry!r} names no item or lacks a mode")
                elif items[rid]["Type"] == 1 and m.group(3) and int(m.group(3)) > 1:
                    err(where, f"equipment by count {entry!r}")
            elif 102000001 <= rid <= 102999999:
                if m.group(2) is not None or rid not in parts:
                    err(where, f"appearance reward {entry!r} names no part or lacks a mode")
                unlocked.add(rid)
            else:
                err(where, f"reward id {rid} is paid by no reader")
    for c, nums in chapters.items():
        if sorted(nums) != list(range(1, len(nums) + 1)):
            err("AdventureDB", f"chapter {c} numbers {nums} are not 1..n")
    if sorted(chapters) != list(range(1, len(chapters) + 1)):
        err("AdventureDB", "chapters are not numbered from 1")
    if len([p for p in unlocked if p > 102000032]) < 20:
        err("AdventureDB", "fewer than 20 parts are unlocked by stages")
    for pid in parts:
        if pid > 102000032 and pid not in unlocked:
            err("AppearanceDB", f"part {pid} is neither starting nor won anywhere")
    return errors


def check_price(err, where, text, max_level, items):
    if not UPGRADE_PRICE.match(text):
        err(where, f"malformed UpgradePrice {text!r}")
        return
    levels = []
    for level_text in text.split(";"):
        level, costs = level_text.split(":")
        levels.append(int(level))
        for cost in costs.split("/"):
            key = int(cost.split(">")[0])
            if key not in (0, 1, 2) and key not in items:
                err(where, f"price names unknown item {key}")
    if levels != sorted(levels) or len(levels) < 2 or levels[0] != 0 or levels[-1] < max_level:
        err(where, f"price levels {levels} do not run from 0 to {max_level}")


def check_follow_up_cycles(err, profs):
    def visit(pid, path):
        if pid in path:
            err("ProfessionDB", f"follow-up cycle {path + [pid]}")
            return
        text = profs[pid]["AfterProfession"]
        for nxt in (map(int, text.split(";")) if text else []):
            if nxt in profs:
                visit(nxt, path + [pid])
    for pid in profs:
        visit(pid, [])


def write(db, path):
    path.write_text(json.dumps(db, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def main(argv):
    if len(argv) >= 2 and argv[1] == "--check":
        path = Path(argv[2]) if len(argv) > 2 else OUT
        db = json.loads(path.read_text(encoding="utf-8"))
    else:
        report = [] if "--report" in argv else None
        db = build(report)
        write(db, OUT)
        if report is not None:
            print("stage level equipLv heroAtk heroHp normalHp  ref ref-4  bare  star")
            for row in report:
                print("%2d-%-2d %5d %7d %7d %6d %8d %5.2f %5.2f %5.2f %5d" % row)
    errors = check(db)
    for e in errors:
        print(e, file=sys.stderr)
    print(f"{sum(len(v) for v in db.values())} rows, {len(errors)} problems")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
