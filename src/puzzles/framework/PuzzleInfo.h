#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/Chapter.h"
#include "services/Marlo.h"
#include "ui/notebook/NotebookState.h"

namespace Marlo::Puzzles {

enum class PuzzleState {
    Before = 0,   ///< Not yet due.
    Current = 1,  ///< Due now.
    After = 2,    ///< Passed.
    Skip = 3,
    Unknown = 9,  ///< Not in the table.
};
REFLECT_ENUM(PuzzleState, Before, Current, After, Skip, Unknown)

/// How a puzzle that is shown before or after its turn can be left.
enum class PuzzleEnterType {
    NoEnter,
    CountDownToExit,           ///< It leaves by itself.
    ClickToExit,               ///< By a tap anywhere.
    BackButton,                ///< By the back button alone.
    DelayOSAndCountDown,       ///< By itself, or by a tap once its line has been shown.
    BackButtonAndPreviewBack,  ///< By the back button or its background; its preview areas take taps.
};
REFLECT_ENUM(PuzzleEnterType, NoEnter, CountDownToExit, ClickToExit, BackButton, DelayOSAndCountDown,
             BackButtonAndPreviewBack)

/// How the game controller starts a puzzle.
enum class PuzzleExtraType {
    Default,           ///< A pigment's cinema may come first.
    Preload_ZodiSign,  ///< The letter model is loaded first.
    PanoramicPuzzle,   ///< It is played over the room.
};
REFLECT_ENUM(PuzzleExtraType, Default, Preload_ZodiSign, PanoramicPuzzle)

/// Seconds from the start of an exit to the event that ends the showing.
struct PuzzleTimeInfo {
    float Success = 3;
    float ClickToExit = 1.5f;
    float CountDownToExit = 1.5f;

    static void Reflect(TypeBuilder<PuzzleTimeInfo>& type);
};

/// The keys of a puzzle's on-screen lines in one chapter.
struct PuzzleChapterOS {
    Marlo::Chapter Chapter = Marlo::Chapter::Unknown;  ///< `Unknown` serves every chapter without a row.
    std::string Before;
    std::string Start;
    std::string FinalStep;
    std::string End;
    std::string After;
    std::string Pending;

    static void Reflect(TypeBuilder<PuzzleChapterOS>& type);
};

struct PuzzleOSInfo {
    std::vector<PuzzleChapterOS> Info;

    /// That chapter's row, or else the one for every chapter, or else an empty one.
    const PuzzleChapterOS& GetKey(Chapter chapter) const;

    static void Reflect(TypeBuilder<PuzzleOSInfo>& type);
};

/// Lines that replace a puzzle's own once another puzzle is passed.
struct PuzzleKeyOSInfoPair {
    std::string PuzzleKey;
    PuzzleOSInfo AfterPassInfo;

    static void Reflect(TypeBuilder<PuzzleKeyOSInfoPair>& type);
};

/// The base of what a row may tell its kind of puzzle.
class PuzzleDefineBase : public Asset {};

/// Marks a field that authoring tools offer a list of puzzle keys for.
struct PuzzleSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

/// One row of the puzzle table.
struct PuzzleInfo {
    std::string Target;
    std::string Group;            ///< Filled in from the enclosing group.
    bool IsUsingPigment = false;  ///< A new pigment's cinema may play before it.
    std::string Path;             ///< Of its template.
    PuzzleEnterType IsEnterBefore = PuzzleEnterType::NoEnter;
    PuzzleEnterType IsEnterAfter = PuzzleEnterType::NoEnter;
    UI::NotebookState NotebookState = UI::NotebookState::Icon;  ///< While it is played.
    bool IsShowBackBtn = false;                                 ///< While it is due.
    std::shared_ptr<PuzzleDefineBase> Define;
    bool IsAnalytic = false;  ///< The time spent in it is reported.
    PuzzleTimeInfo Time;
    PuzzleExtraType ExtraType = PuzzleExtraType::Default;
    PuzzleOSInfo OS;

    /// What flows, actions and save records know the puzzle by.
    std::string Key() const { return Group + "/" + Target; }
    /// False for a puzzle that is played inside the notebook.
    bool IsPreload() const { return NotebookState != UI::NotebookState::Puzzle; }
    bool IsNoEnter() const { return IsEnterAfter == PuzzleEnterType::NoEnter; }

    static void Reflect(TypeBuilder<PuzzleInfo>& type);
};

}  // namespace Marlo::Puzzles
