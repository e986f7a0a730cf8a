#pragma once

#include <memory>
#include <optional>

#include "painting/kit/CameraSizeHandler.h"
#include "painting/kit/InputController.h"
#include "painting/kit/LineConfig.h"
#include "painting/kit/PaintBounds.h"
#include "painting/kit/TuschWerk.h"

namespace Engine {
class Camera;
class CommandBuffer;
}  // namespace Engine

namespace TuschWerk {

class PageConfig;

/// Turns the first finger, or the mouse, into lines.
class ScreenCameraController : public InputController {
public:
    Ref<TuschWerk::LineConfig> LineConfig;
    Ref<Engine::Camera> Camera;
    CameraSizeHandler CameraSize;
    bool LockPaint = false;      ///< A pointer that is still down when this ends begins a line.
    bool LimitRectInput = true;  ///< Lines begin only on the back layer itself.
    PaintBounds PaintRect;

    /// After the canvas's. A second call does nothing.
    void Init();
    void ResetPaintRect() { PaintRect = {}; }
    void RefreshPosAndScale(Vec3 worldPosition);
    /// In pixels of a 1920x1080 screen.
    void SetInputOffset(Vec2 offset);

    CommandBuffer* PreviewBuffer() const override { return m_commandBuffer.get(); }

    static void Reflect(TypeBuilder<ScreenCameraController>& type);

protected:
    bool DontAllowInteraction(Vec2 position) override;
    void OnDestroy() override;

private:
    enum class InputType { Start, End, Continue };
    struct InputData {
        InputType Type;
        int InputID;
        Vec2 Position;
    };

    void Step();
    std::optional<InputData> ReadPointer() const;
    void Execute(const InputData& input);
    void GrowPaintRect(Vec2 position);
    void OnPageChange(PageConfig& page);

    std::shared_ptr<CommandBuffer> m_commandBuffer;
    Vec2 m_inputOffset{0};
    std::optional<InputData> m_inputBuffer;  ///< The last input under the lock; earlier ones never count.
    bool m_isInitialized = false;
};

}  // namespace TuschWerk
