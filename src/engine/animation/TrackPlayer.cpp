/*
 * Turns one track of an animation clip into a player that writes to a field of a scene object.
 * Bind resolves the track's target to a field and picks a player by the field's type: one mixes
 * numbers between keys, the other switches whole values. Both read and check their keys in the
 * constructor, so bad content fails at binding. After that, Start comes before the Show calls,
 * since it prepares what Show relies on. An owner that has gone since binding makes both do
 * nothing.
 */
#include "engine/animation/TrackPlayer.h"

#include <fmt/core.h>

#include "engine/scene/FieldAddress.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// The last key at or before the time, or else the first.
template <class Key>
std::size_t KeyAt(const std::vector<Key>& keys, float time) {
    // Needs keys sorted by time. With keys at 0, 1 and 2, a time of 1 finds the key at 2 as the
    // first later one and so returns index 1.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? 0 : static_cast<std::size_t>(next - keys.begin()) - 1;
}

class GlidingTrack : public TrackPlayer {
public:
    // The rotation flag and the channel must be settled before the keys are read, because
    // ReadNumbers depends on both.
    GlidingTrack(const ClipTrack& track, FieldAddress address, Reader& reader) : m_address(std::move(address)) {
        m_isRotation = m_address.field == TypeOf<Transform>().FindField("rotation");
        m_channel = FieldAddress::ChannelOf(m_address.rest);
        // An unknown part counts as channel 4, so one comparison refuses both it and a channel the
        // field lacks, such as channel 2 of two numbers.
        if (!m_address.rest.empty() && m_channel.value_or(Vec4::length()) >= m_address.field->NumberCount()) {
            reader.Fail(fmt::format("the field has no part \"{}\"", m_address.rest));
        }
        for (const ClipTrack::Key& key : track.keys) {
            m_keys.push_back({key.time, ReadNumbers(key.value, reader), key.ease});
        }
    }

    void Start() override {
        if (m_address.owner) {
            m_before = m_address.field->GetNumbers(*m_address.owner);
        }
    }

    void Show(float time, float blend) override {
        if (!m_address.owner) {
            return;
        }
        const Vec4 keyed = Evaluate(time);
        // Starts from the present numbers, so that channels without keys are written back as they
        // are.
        Vec4 numbers = m_address.field->GetNumbers(*m_address.owner);
        for (int channel = 0; channel < Vec4::length(); ++channel) {
            if (m_isKeyed[channel]) {
                // Angles blend the short way: from 350 to a keyed 10 the way is 20, not -340, and
                // half a blend gives 360. Between keys, Evaluate mixes plainly, so keys at 0 and
                // 360 make a full turn.
                const float way =
                    m_isRotation ? DeltaAngle(m_before[channel], keyed[channel]) : keyed[channel] - m_before[channel];
                // A full blend writes the keyed number itself, neither rounded nor moved by whole
                // turns.
                numbers[channel] = blend < 1 ? m_before[channel] + way * blend : keyed[channel];
            }
        }
        m_address.field->SetNumbers(*m_address.owner, numbers);
    }

private:
    struct Key {
        float time;
        Vec4 value;
        Ease ease;
    };

    /// Also notes which channels the keys speak of: a position of two numbers leaves z alone.
    Vec4 ReadNumbers(const Json& json, Reader& reader) {
        std::vector<float> numbers(m_address.field->NumberCount());
        // A single channel takes one number. It is copied to all four places, but Show uses just
        // the keyed one.
        if (m_channel) {
            m_isKeyed[*m_channel] = true;
            return Vec4(json.AsFloat());
        }
        if (m_address.field->ValueType() == typeid(Color)) {
            Color color;
            ReadValue(color, json, reader);
            numbers = {color.r, color.g, color.b, color.a};
        } else if (json.IsArray()) {
            ReadValue(numbers, json, reader);
        } else if (m_isRotation) {
            // One number for a rotation is the angle about z. x and y count as keyed too and are
            // held at 0.
            numbers = {0, 0, json.AsFloat()};
        } else {
            // One number stands for all of the field's numbers: 2 on a field of three becomes 2,
            // 2, 2.
            std::ranges::fill(numbers, json.AsFloat());
        }
        const int count = static_cast<int>(numbers.size());
        const glm::bvec4 channels(count > 0, count > 1, count > 2, count > 3);
        // The first key decides the channels, as m_keys is still empty while it is read, and later
        // keys must match it.
        if (count == 0 || count > m_address.field->NumberCount() || (!m_keys.empty() && channels != m_isKeyed)) {
            reader.Fail("every key needs the same count of numbers, and no more than the field has");
        }
        m_isKeyed = channels;
        // The zeros added here belong to unkeyed channels, which Show skips.
        numbers.resize(Vec4::length());
        return {numbers[0], numbers[1], numbers[2], numbers[3]};
    }

    Vec4 Evaluate(float time) const {
        const std::size_t index = KeyAt(m_keys, time);
        const Key& from = m_keys[index];
        // Holds the first value before the first key and the last value after the last one, where
        // there is no next key to read.
        if (index + 1 == m_keys.size() || time <= from.time) {
            return from.value;
        }
        const Key& to = m_keys[index + 1];
        // The ease is that of the key being approached. With a linear ease, 10 at time 1 and 20 at
        // time 3 give 15 at time 2.
        return from.value + (to.value - from.value) * EvaluateEase(to.ease, InverseLerp(from.time, to.time, time));
    }

    FieldAddress m_address;
    std::optional<int> m_channel;
    glm::bvec4 m_isKeyed{false};
    bool m_isRotation = false;
    std::vector<Key> m_keys;
    Vec4 m_before{0};
};

class JumpingTrack : public TrackPlayer {
public:
    /// Reads every key once now, which checks it and keeps its sprite loaded.
    JumpingTrack(const ClipTrack& track, FieldAddress address, Reader& reader) : m_address(std::move(address)) {
        if (!m_address.rest.empty()) {
            reader.Fail(fmt::format("the field has no part \"{}\"", m_address.rest));
        }
        // Uses the live field as scratch space: each key is read into it and written out again,
        // and the value it had is put back at the end.
        m_address.field->Visit(*m_address.owner, false, [&](FieldInfo::Value& value) {
            Writer writer(&m_handles);
            const Json present = value.Write(writer);
            for (const ClipTrack::Key& key : track.keys) {
                value.Read(key.value, reader);
                m_keys.push_back({key.time, value.Write(writer)});
            }
            Reader restorer({}, Reader::Mode::Content, &m_handles);
            value.Read(present, restorer);
        });
    }

    // Forgets the shown key, so that the next Show writes even if the clip starts on the same key
    // again.
    void Start() override { m_shown.reset(); }

    void Show(float time, float) override {
        const std::size_t index = KeyAt(m_keys, time);
        // Writes only when the key changes, not on every call.
        if (m_address.owner && m_shown != index) {
            m_shown = index;
            Reader reader({}, Reader::Mode::Content, &m_handles);
            m_address.field->Read(*m_address.owner, m_keys[index].value, reader);
        }
    }

private:
    FieldAddress m_address;
    std::vector<ClipTrack::Key> m_keys;
    // Shared by the writer that makes the stored keys and the readers that read them back, so it
    // must live as long as m_keys.
    Handles m_handles;
    std::optional<std::size_t> m_shown;
};

// Splits at the first colon: "Body:x" looks for "x" on the object "Body". Without a colon, the
// whole target is looked up on the object ".".
FieldAddress FindField(std::string_view target, Reader& reader) {
    const std::size_t colon = target.find(':');
    const bool hasPath = colon != std::string_view::npos;
    SceneObject& object = reader.FindObject(hasPath ? target.substr(0, colon) : ".");
    try {
        return FieldAddress::Find(object, hasPath ? target.substr(colon + 1) : target);
    } catch (const ContentError& error) {
        reader.Fail(error.what());
    }
}

}  // namespace

std::unique_ptr<TrackPlayer> TrackPlayer::Bind(const ClipTrack& track, Reader& reader) {
    const FieldAddress address = FindField(track.target, reader);
    // Must come before a player is made, because JumpingTrack's constructor dereferences the
    // owner.
    if (!address.owner) {
        reader.Fail("the object has no such component");
    }
    // A field with a single number glides only if it is a float. Other single values jump.
    if (address.field->NumberCount() > 1 || address.field->ValueType() == typeid(float)) {
        return std::make_unique<GlidingTrack>(track, address, reader);
    }
    return std::make_unique<JumpingTrack>(track, address, reader);
}

}  // namespace Engine
