/*
 * Hands events to a list of wrappers that is filled on injection and stays empty when the setting
 * is off, so Connect and SendEvent then do nothing. Connect has to come before the events, since
 * the primary wrapper drops what reaches it earlier.
 */
#include "online/analytics/analytics_system.h"

#include "core/settings/project_settings.h"
#include "engine/storage/data_folder.h"
#include "online/analytics/analytics_wrappers.h"

namespace tillside {

// Defined here because the header only declares IAnalyticsWrapper, and destroying the vector of
// unique_ptr needs the whole type.
AnalyticsSystem::AnalyticsSystem() = default;
AnalyticsSystem::~AnalyticsSystem() = default;

void AnalyticsSystem::OnInjected() {
    if (!_settings->Analytics)
        return;
    _analyticsWrappers.push_back(
        std::make_unique<PrimaryAnalyticsWrapper>(_dataFolder->PathOf("analytics-primary.jsonl")));
    _analyticsWrappers.push_back(
        std::make_unique<SecondaryAnalyticsWrapper>(_dataFolder->PathOf("analytics-secondary.jsonl")));
}

void AnalyticsSystem::Connect() {
    for (const std::unique_ptr<IAnalyticsWrapper>& wrapper : _analyticsWrappers)
        wrapper->Init();
}

void AnalyticsSystem::SendEvent(GameEvents gameEvent, const EventArgs& parameters) {
    for (const std::unique_ptr<IAnalyticsWrapper>& wrapper : _analyticsWrappers)
        wrapper->SendEvent(gameEvent, parameters);
}

} // namespace tillside
