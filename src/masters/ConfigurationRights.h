#pragma once

struct App;

// The right to store what the option, feature and additional-field pages change: the save or
// the update right of the page's menu entry. Checked by the save itself, at the moment it
// runs; a user without a rights row holds neither.
namespace ConfigurationRights {

constexpr int kFeaturesMenu = 2057;
constexpr int kConfigureMenu = 2058;

// True when the current user may store the page of `menuId`; else tells him so and is false.
bool MayStore(App& app, int menuId);

} // namespace ConfigurationRights
