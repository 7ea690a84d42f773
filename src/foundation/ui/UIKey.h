/*
 * Gathers the keys by which screens are opened, so that callers name a constant and a misspelling
 * fails to compile. Each constant is a view of a string literal, which lives as long as the
 * program, so a key can be kept without copying it. As `inline` variables they are one object each
 * across all the files that include them. The text must match the template's name exactly, and it
 * does not always follow from the constant's name, so look it up here instead of deriving it.
 */
#pragma once

#include <string_view>

/// The screens that `UIManager::LoadUI` opens; each is the template "UI/" plus its key.
namespace qm::UIKey {

// Opens the template "UI/ui_change_name": the folder is added to the key, while "ui_" is part of
// it. CREATE_NAME is a separate screen.
inline constexpr std::string_view CHANGE_NAME = "ui_change_name";
inline constexpr std::string_view HERO_INFO = "ui_hero_info";
inline constexpr std::string_view HERO_STATS = "ui_hero_stats";
inline constexpr std::string_view NEW_SKILL = "ui_new_skill";
// Not the same screen as PENTAGRAM, whose text is the beginning of this one.
inline constexpr std::string_view PENTAGRAM_SELECT = "ui_pentagram_select";
inline constexpr std::string_view EVOLUTION_DETAILS = "ui_evolution_details";
inline constexpr std::string_view GEAR_MATERIAL = "ui_gear_material";
inline constexpr std::string_view PREPARE_BATTLE = "ui_prepare_battle";
inline constexpr std::string_view WORLD_BOSS = "ui_world_boss";
inline constexpr std::string_view CAMPAIGN_RANKING = "ui_campaign_ranking";
inline constexpr std::string_view LOGIN_30_DAY = "ui_login_30_day";
inline constexpr std::string_view LOGIN_7_DAY = "ui_login_7_day";
inline constexpr std::string_view GUILD = "ui_guild";
inline constexpr std::string_view LIBRARY = "ui_library";
// This text also begins that of HERO_EVOLUTION_GUIDE, so keys have to be compared whole, not by
// prefix.
inline constexpr std::string_view HERO_EVOLUTION = "ui_hero_evolution";
inline constexpr std::string_view HERO_EVOLUTION_GUIDE = "ui_hero_evolution_guide";
inline constexpr std::string_view HERO_DISMISSAL = "ui_hero_dismissal";
inline constexpr std::string_view PENTAGRAM = "ui_pentagram";
inline constexpr std::string_view TAVERN = "ui_tavern";
inline constexpr std::string_view STORE = "ui_store";
inline constexpr std::string_view BAG = "ui_bag";
inline constexpr std::string_view SPIN_NORMAL = "ui_spin_normal";
inline constexpr std::string_view SPIN_GOLDEN = "ui_spin_golden";
inline constexpr std::string_view SETTINGS = "ui_settings";
inline constexpr std::string_view LANGUAGE = "ui_language";
inline constexpr std::string_view CREATE_NAME = "ui_create_name";
// The constant is plural but the template's name is singular.
inline constexpr std::string_view QUESTS = "ui_quest";
inline constexpr std::string_view PREFERENCES = "ui_preferences";
inline constexpr std::string_view SUMMON = "ui_summon";
inline constexpr std::string_view ITEM_INFO = "ui_item_info";
inline constexpr std::string_view QUANTITY_INPUT = "ui_quantity_input";
inline constexpr std::string_view IDLE_REWARDS = "ui_idle_rewards";
// VIP_LEVEL_UP has a template of its own.
inline constexpr std::string_view LEVEL_UP = "ui_level_up";
inline constexpr std::string_view BUY_STAMINA = "ui_buy_stamina";
inline constexpr std::string_view REVEAL_HERO = "ui_reveal_hero";
inline constexpr std::string_view GIFTCODE = "ui_giftcode";
inline constexpr std::string_view RATE = "ui_rate";
inline constexpr std::string_view PAUSE = "ui_pause";
// The text has "end_" where the constant has nothing, and the same goes for LOSE. Arena, conquest
// and faction boss have win screens of their own.
inline constexpr std::string_view WIN = "ui_end_win";
inline constexpr std::string_view LOSE = "ui_end_lose";
// The statistics come in two templates, one for dual and one for campaign battles, so the caller
// has to choose between them.
inline constexpr std::string_view BATTLE_STATISTICS_DUAL = "ui_battle_statistics_dual";
inline constexpr std::string_view BATTLE_STATISTICS_CAMPAIGN = "ui_battle_statistics_campaign";
// Here "hero" comes last, unlike in the keys that begin with HERO.
inline constexpr std::string_view GALLERY_HERO = "ui_gallery_hero";
inline constexpr std::string_view FACTION_ADVANTAGES = "ui_faction_advantages";
inline constexpr std::string_view FACTION_BONUS = "ui_faction_bonus";
inline constexpr std::string_view RELIC_CHOOSE = "ui_relic_choose";
inline constexpr std::string_view RELIC_ACQUIRED = "ui_relic_acquired";
inline constexpr std::string_view RELIC_INFO = "ui_relic_info";
inline constexpr std::string_view GEAR_INFO = "ui_gear_info";
inline constexpr std::string_view GEAR_ENHANCE = "ui_gear_enhance";
inline constexpr std::string_view GEAR_CHANGE = "ui_gear_change";
inline constexpr std::string_view GEAR_SELL = "ui_gear_sell";
inline constexpr std::string_view RAID = "ui_raid";
inline constexpr std::string_view MAZE = "ui_maze";
inline constexpr std::string_view LABYRINTH = "ui_labyrinth";
inline constexpr std::string_view ARENA = "ui_arena";
inline constexpr std::string_view ARENA_WIN = "ui_arena_win";
// Of the modes with a win key of their own, only the arena has a lose key too.
inline constexpr std::string_view ARENA_LOSE = "ui_arena_lose";
inline constexpr std::string_view CONQUEST = "ui_conquest";
inline constexpr std::string_view CONQUEST_SELECT_LEVEL = "ui_conquest_select_level";
inline constexpr std::string_view CONQUEST_WIN = "ui_conquest_win";
inline constexpr std::string_view BOUNTY = "ui_bounty";
inline constexpr std::string_view PIGGY_BANK = "ui_piggy_bank";
inline constexpr std::string_view VIP = "ui_vip";
inline constexpr std::string_view VIP_LEVEL_UP = "ui_vip_level_up";
inline constexpr std::string_view ITEM_CHOICE = "ui_item_choice";
inline constexpr std::string_view CONFIRM_PURCHASE = "ui_confirm_purchase";
inline constexpr std::string_view FACTION_BOSS = "ui_faction_boss";
// "factionboss" is one word here, in the constant and in the text, but two words in FACTION_BOSS.
inline constexpr std::string_view FACTIONBOSS_WIN = "ui_factionboss_win";
// A different screen from STORE, despite the similar name.
inline constexpr std::string_view SHOP_CRYSTAL = "ui_shop_crystal";
inline constexpr std::string_view PACKAGE_CUSTOM = "ui_package_custom";
inline constexpr std::string_view PACKAGE_WELCOME = "ui_package_welcome";
inline constexpr std::string_view PACKAGE_SUBSCRIPTION = "ui_package_subscription";
inline constexpr std::string_view PACKAGE_CAMPAIGN_INVESTMENT = "ui_package_campaign_investment";
inline constexpr std::string_view PACKAGE_LEVEL_INVESTMENT = "ui_package_level_investment";
inline constexpr std::string_view PACKAGE_COMPLETE_CAMPAIGN = "ui_package_complete_campaign";
inline constexpr std::string_view PACKAGE_DAILY_RECHARGE = "ui_package_daily_recharge";
// The one PACKAGE key whose text lacks "package_", so a search for that prefix among the templates
// misses it.
inline constexpr std::string_view PACKAGE_CAMPAIGN_GIFT = "ui_campaign_gift";
// The event keys do not all match the names in `GameEvent`: TREASURE_HUNT and LEGION_WAR appear in
// both, CHECK_IN and SLOT_MACHINE only here. A key therefore cannot be built from an event's name.
inline constexpr std::string_view EVENT_CHECK_IN = "ui_event_check_in";
inline constexpr std::string_view EVENT_SLOT_MACHINE = "ui_event_slot_machine";
inline constexpr std::string_view EVENT_TREASURE_HUNT = "ui_event_treasure_hunt";
inline constexpr std::string_view EVENT_LEGION_WAR = "ui_event_legion_war";

}  // namespace qm::UIKey
