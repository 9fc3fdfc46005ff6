#pragma once

#include "storage/eventbus/EventBusExtension.h"
#include "ui/audio/AudioKitPlayMultiBase.h"

namespace Tavik {

/// Plays the item of each event of type T (an enumeration) published on the event bus under its
/// default tag, for as long as the object lives. Rows name the members of T (`EnumMembers`).
template <class T>
class AudioKitPlayEvent : public AudioKitPlayMultiBase<T> {
public:
    virtual void OnEvent(const T& e) { this->Play(e); }

protected:
    void PrepareTable() override {
        this->table.clear();
        for (const AudioKitItemEntry& row : this->items)
            detail::AddRow(this->table, MemberOf<T>(row.key), row);
    }
    void OnCreated() override {
        EventBusSystem::EventBusExtension::BindUntilDestroy<T>(
            this->object(), EventBusSystem::EventBusInternal::DefaultTag,
            EventBusSystem::EventCallback<T>(this, &AudioKitPlayEvent::OnEvent));
    }
};

}  // namespace Tavik
