#pragma once

#include "services/Chapter.h"
#include "services/events/DomainEvents.h"

namespace Marlo::Common {

/// What an `ActionEvent` announces; the notes say what its value holds. Content may give these by number.
enum class ActionType {
    Unknown = 0,
    Hint_CurrentFlow = 10,         ///< Empty for now, or seconds.
    Hint_Current_TimerStart = 11,  ///< Seconds.
    Hint_Current_TimerEnd = 12,
    Hint_NextFlow = 13,                  ///< Empty for now, or seconds.
    Transfer_Start = 50,                 ///< A transfer key.
    Transfer_End = 51,                   ///< A transfer key.
    Transfer_EnterPanoramic_Start = 52,  ///< A panoramic key.
    Transfer_EnterPanoramic_End = 53,    ///< A panoramic key.
    NPC_RequestClick = 110,              ///< An NPC key.
    NPC_ResponseClick = 111,             ///< An NPC key.
    OS_Lower = 201,                      ///< A text key.
    OS_Upper = 202,                      ///< A text key.
    OS_End = 203,
    Quote_Start = 210,                            ///< A quote key.
    Quote_End = 211,                              ///< A quote key.
    ChapterTitle_Start = 220,                     ///< A `Chapter` name.
    ChapterTitle_End = 221,                       ///< A `Chapter` name.
    Puzzle_Start = 250,                           ///< A puzzle key.
    Puzzle_End = 251,                             ///< A puzzle key.
    Puzzle_Pending = 252,                         ///< A puzzle key.
    Puzzle_Pass = 253,                            ///< A puzzle key.
    Puzzle_PassAndFlow = 254,                     ///< A puzzle key.
    Puzzle_Skip = 255,                            ///< A puzzle key.
    Cinema_Start = 300,                           ///< A cinema key.
    Cinema_End = 301,                             ///< A cinema key.
    Cinema_Pigment = 302,                         ///< A `PigmentColor` name, or a cinema key.
    Cinema_Preload = 303,                         ///< A cinema key.
    Panoramic_Enter = 350,                        ///< A panoramic key.
    Panoramic_Change = 351,                       ///< A `PanoramicState` name.
    Panoramic_End = 352,                          ///< A panoramic key.
    Panoramic_Enter_NoZoom = 353,                 ///< A panoramic key.
    Panoramic_Enter_GameFlow = 354,               ///< A panoramic key.
    Panoramic_Enter_Background = 355,             ///< A panoramic key.
    Panoramic_Enter_Background_Delay = 356,       ///< A panoramic key.
    Panoramic_Enter_Background_DelayParam = 357,  ///< A background-load parameter key.
    DayToNight = 400,                             ///< Seconds.
    NightToDay = 401,                             ///< Seconds.
    Input_Lock = 450,                             ///< A `LockType` name.
    PlayBGM = 500,
    StopBGM = 501,
    PlaySFX = 502,               ///< A sound key.
    LookAtNPC = 801,             ///< An NPC key.
    LookAtNPCImmediately = 802,  ///< An NPC key.
    StartAnalytic = 900,
    CompleteAnalytic = 901,
    Preload_NextStep = 902,
    ShowLetterBox = 1000,
    HideLetterBox = 1001,
    SetAchievement = 1500,  ///< An achievement key.
};
REFLECT_ENUM(ActionType, Unknown, Hint_CurrentFlow, Hint_Current_TimerStart, Hint_Current_TimerEnd, Hint_NextFlow,
             Transfer_Start, Transfer_End, Transfer_EnterPanoramic_Start, Transfer_EnterPanoramic_End, NPC_RequestClick,
             NPC_ResponseClick, OS_Lower, OS_Upper, OS_End, Quote_Start, Quote_End, ChapterTitle_Start,
             ChapterTitle_End, Puzzle_Start, Puzzle_End, Puzzle_Pending, Puzzle_Pass, Puzzle_PassAndFlow, Puzzle_Skip,
             Cinema_Start, Cinema_End, Cinema_Pigment, Cinema_Preload, Panoramic_Enter, Panoramic_Change, Panoramic_End,
             Panoramic_Enter_NoZoom, Panoramic_Enter_GameFlow, Panoramic_Enter_Background,
             Panoramic_Enter_Background_Delay, Panoramic_Enter_Background_DelayParam, DayToNight, NightToDay,
             Input_Lock, PlayBGM, StopBGM, PlaySFX, LookAtNPC, LookAtNPCImmediately, StartAnalytic, CompleteAnalytic,
             Preload_NextStep, ShowLetterBox, HideLetterBox, SetAchievement)

/// One step of play, raised on `DomainEvents` and carried out by `Main`. Content holds them ready-made.
struct ActionEvent {
    ActionType Type = ActionType::Unknown;
    std::string Value;

    ActionEvent() = default;
    ActionEvent(ActionType type, std::string value = {}) : Type(type), Value(std::move(value)) {}

    bool operator==(const ActionEvent&) const = default;
    static void Reflect(TypeBuilder<ActionEvent>& type) {
        type.Field("Type", &ActionEvent::Type).Field("Value", &ActionEvent::Value);
    }
};

struct DelayActionEvent {
    float Delay = 0;  ///< Seconds.
    ActionEvent Event;

    static void Reflect(TypeBuilder<DelayActionEvent>& type) {
        type.Field("Delay", &DelayActionEvent::Delay).Field("Event", &DelayActionEvent::Event);
    }
};

/// Raised once the story has moved to another chapter.
struct ChapterChangeEvent {
    static constexpr bool IS_VALUE_EVENT = true;

    Chapter NextChapter = Chapter::Unknown;
};

/// Marks a field that authoring tools offer a list of action types for.
struct ActionEventAttribute {};

inline void RaiseAction(ActionType type, std::string value = {}) {
    DomainEvents::Raise(ActionEvent(type, std::move(value)));
}

}  // namespace Marlo::Common
