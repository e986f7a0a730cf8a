#pragma once

#include "puzzles/locks/SlotLockHandler.h"

namespace Engine {
class Animator;
}

namespace Marlo::Puzzles {

class PuzzleTweenGroup;

/// What the box holds when it is played under one key.
struct UmberBoxInfo {
    std::string PuzzleKey;
    std::string Parameter;  ///< The animator's trigger.
    std::vector<Ref<PuzzleItemGetter>> Gettings;

    static void Reflect(TypeBuilder<UmberBoxInfo>& type);
};

/// A locked box whose one template can serve several puzzle keys, each with its own contents.
class UmberBoxLock : public SlotLockHandler {
public:
    void InitView() override;
    /// Zooms out, and then opens the lid.
    void TriggerOpenStorage();

    static void Reflect(TypeBuilder<UmberBoxLock>& type);

protected:
    void OnCreate() override;
    void OnCompleted() override;

private:
    void PlayStorageAnimation();

    Ref<PuzzleTweenGroup> m_zoomOutHandler;
    Ref<Animator> m_storage;
    std::vector<UmberBoxInfo> m_params;
    std::string m_openSound;
    std::string m_closeSound;
    const UmberBoxInfo* m_boxInfo = nullptr;
};

}  // namespace Marlo::Puzzles
