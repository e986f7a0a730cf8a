#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"

namespace Engine {

/// A track that has found its field. Numbers, vectors and colours glide from key to key; all else jumps.
class TrackPlayer {
public:
    /// Throws a `ContentError` unless the reader's object has such a field and every key fits it.
    static std::unique_ptr<TrackPlayer> Bind(const ClipTrack& track, Reader& reader);
    virtual ~TrackPlayer() = default;

    /// The clip is starting: notes the field's value as the one to blend over from.
    virtual void Start() = 0;
    /// `blend` runs from 0, the value noted at the start, to 1, the track's own.
    virtual void Show(float time, float blend) = 0;
};

}  // namespace Engine
