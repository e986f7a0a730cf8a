/*
 * Describes to the type system the rows that set up a puzzle, and picks a puzzle's lines for a
 * chapter. A row nests its times and its lines, and each of these types registers its own fields.
 * The lookup does not fail: it falls back from the chapter to general lines and then to empty
 * ones.
 */
#include "puzzles/framework/PuzzleInfo.h"

#include <algorithm>

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleDefineBase, Asset);

const PuzzleChapterOS& PuzzleOSInfo::GetKey(Chapter chapter) const {
    // The exact chapter wins over an `Unknown` entry, wherever the two stand in `Info`; among
    // entries for the same chapter the first is taken. With entries for `Unknown` only, every
    // chapter gets that one.
    for (const Chapter wanted : {chapter, Chapter::Unknown}) {
        if (const auto found = std::ranges::find(Info, wanted, &PuzzleChapterOS::Chapter); found != Info.end()) {
            return *found;
        }
    }
    // Static, since a reference is returned; its empty keys make `PuzzleBase::ShowOS` do nothing.
    static const PuzzleChapterOS NO_LINES;
    return NO_LINES;
}

void PuzzleTimeInfo::Reflect(TypeBuilder<PuzzleTimeInfo>& type) {
    type.Field("Success", &PuzzleTimeInfo::Success)
        .Field("ClickToExit", &PuzzleTimeInfo::ClickToExit)
        .Field("CountDownToExit", &PuzzleTimeInfo::CountDownToExit);
}

void PuzzleChapterOS::Reflect(TypeBuilder<PuzzleChapterOS>& type) {
    type.Field("Chapter", &PuzzleChapterOS::Chapter)
        .Field("Before", &PuzzleChapterOS::Before)
        .Field("Start", &PuzzleChapterOS::Start)
        .Field("FinalStep", &PuzzleChapterOS::FinalStep)
        .Field("End", &PuzzleChapterOS::End)
        .Field("After", &PuzzleChapterOS::After)
        .Field("Pending", &PuzzleChapterOS::Pending);
}

void PuzzleOSInfo::Reflect(TypeBuilder<PuzzleOSInfo>& type) { type.Field("Info", &PuzzleOSInfo::Info); }

void PuzzleKeyOSInfoPair::Reflect(TypeBuilder<PuzzleKeyOSInfoPair>& type) {
    type.Field("PuzzleKey", &PuzzleKeyOSInfoPair::PuzzleKey)
        .Field("AfterPassInfo", &PuzzleKeyOSInfoPair::AfterPassInfo);
}

void PuzzleInfo::Reflect(TypeBuilder<PuzzleInfo>& type) {
    type.Field("Target", &PuzzleInfo::Target)
        .Field("Group", &PuzzleInfo::Group)
        .Field("IsUsingPigment", &PuzzleInfo::IsUsingPigment)
        .Field("Path", &PuzzleInfo::Path)
        .Field("IsEnterBefore", &PuzzleInfo::IsEnterBefore)
        .Field("IsEnterAfter", &PuzzleInfo::IsEnterAfter)
        .Field("NotebookState", &PuzzleInfo::NotebookState)
        .Field("IsShowBackBtn", &PuzzleInfo::IsShowBackBtn)
        .Field("Define", &PuzzleInfo::Define)
        .Field("IsAnalytic", &PuzzleInfo::IsAnalytic)
        .Field("Time", &PuzzleInfo::Time)
        .Field("ExtraType", &PuzzleInfo::ExtraType)
        .Field("OS", &PuzzleInfo::OS);
}

}  // namespace Marlo::Puzzles
