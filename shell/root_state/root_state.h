// The whole declared state of the game's root object as plain data, one base per concern so every
// field keeps its own name (root.money, root.wpnObjectArray). Every field starts empty: the
// start-up steps give them their values.
#pragma once

#include "shell/root_state/attached_property_state.h"
#include "shell/root_state/build_state.h"
#include "shell/root_state/city_map_state.h"
#include "shell/root_state/crash_report_state.h"
#include "shell/root_state/currency_state.h"
#include "shell/root_state/daily_bonus_state.h"
#include "shell/root_state/energy_state.h"
#include "shell/root_state/handle_state.h"
#include "shell/root_state/hostage_state.h"
#include "shell/root_state/identity_state.h"
#include "shell/root_state/infiltration_state.h"
#include "shell/root_state/looks_state.h"
#include "shell/root_state/mission_mechanics_state.h"
#include "shell/root_state/mission_people_state.h"
#include "shell/root_state/mission_score_state.h"
#include "shell/root_state/popup_state.h"
#include "shell/root_state/power_up_state.h"
#include "shell/root_state/progress_state.h"
#include "shell/root_state/prompt_state.h"
#include "shell/root_state/results_state.h"
#include "shell/root_state/rifle_shop_preview_state.h"
#include "shell/root_state/selected_mission_state.h"
#include "shell/root_state/settings_state.h"
#include "shell/root_state/sound_state.h"
#include "shell/root_state/statistics_state.h"
#include "shell/root_state/store_state.h"
#include "shell/root_state/story_state.h"
#include "shell/root_state/time_state.h"
#include "shell/root_state/wanted_state.h"
#include "shell/root_state/weapon_state.h"
#include "shell/root_state/zombie_mode_state.h"

// Every field of the root, concern by concern, in the order of RootState's bases.
#define SHELL_ROOT_FIELDS(X)           \
    SHELL_BUILD_FIELDS(X)              \
    SHELL_IDENTITY_FIELDS(X)           \
    SHELL_CURRENCY_FIELDS(X)           \
    SHELL_ENERGY_FIELDS(X)             \
    SHELL_PROGRESS_FIELDS(X)           \
    SHELL_WEAPON_FIELDS(X)             \
    SHELL_TIME_FIELDS(X)               \
    SHELL_HOSTAGE_FIELDS(X)            \
    SHELL_DAILY_BONUS_FIELDS(X)        \
    SHELL_SETTINGS_FIELDS(X)           \
    SHELL_PROMPT_FIELDS(X)             \
    SHELL_POPUP_FIELDS(X)              \
    SHELL_STATISTICS_FIELDS(X)         \
    SHELL_HANDLE_FIELDS(X)             \
    SHELL_CRASH_REPORT_FIELDS(X)       \
    SHELL_STORE_FIELDS(X)              \
    SHELL_SOUND_FIELDS(X)              \
    SHELL_LOOKS_FIELDS(X)              \
    SHELL_SELECTED_MISSION_FIELDS(X)   \
    SHELL_STORY_FIELDS(X)              \
    SHELL_CITY_MAP_FIELDS(X)           \
    SHELL_RIFLE_SHOP_PREVIEW_FIELDS(X) \
    SHELL_WANTED_FIELDS(X)             \
    SHELL_INFILTRATION_FIELDS(X)       \
    SHELL_ZOMBIE_MODE_FIELDS(X)        \
    SHELL_POWER_UP_FIELDS(X)           \
    SHELL_MISSION_SCORE_FIELDS(X)      \
    SHELL_MISSION_MECHANICS_FIELDS(X)  \
    SHELL_MISSION_PEOPLE_FIELDS(X)     \
    SHELL_RESULTS_FIELDS(X)            \
    SHELL_ATTACHED_PROPERTY_FIELDS(X)

namespace shell {

// Joins the concerns into one object by inheritance, so code reaches each field directly while the
// registry reaches the same storage by name through SHELL_ROOT_FIELDS. The bases and that list
// must be changed together. A list entry without its base does not compile once the registry
// expands it, but a base without its list entry compiles and its fields are simply unknown by
// name. A different order also compiles, yet rootFields would then no longer follow declaration
// order. Field names must be unique across all the bases, because a name found in two of them is
// ambiguous wherever it is used.
struct RootState : BuildState,
                   IdentityState,
                   CurrencyState,
                   EnergyState,
                   ProgressState,
                   WeaponState,
                   TimeState,
                   HostageState,
                   DailyBonusState,
                   SettingsState,
                   PromptState,
                   PopupState,
                   StatisticsState,
                   HandleState,
                   CrashReportState,
                   StoreState,
                   SoundState,
                   LooksState,
                   SelectedMissionState,
                   StoryState,
                   CityMapState,
                   RifleShopPreviewState,
                   WantedState,
                   InfiltrationState,
                   ZombieModeState,
                   PowerUpState,
                   MissionScoreState,
                   MissionMechanicsState,
                   MissionPeopleState,
                   ResultsState,
                   AttachedPropertyState {};

}  // namespace shell
