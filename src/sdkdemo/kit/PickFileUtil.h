#pragma once

#include "sdkdemo/kit/TestRows.h"

// Each lets the user choose a file through the SDK, and writes its path into a line.

namespace Marlo::Hesk::Demo::PickFileUtil {

void DoPickImageFromLocal(TestLine& setPathToLine);
void DoPickImageFromCamera(TestLine& setPathToLine);
void DoPickImageFromCrop(TestLine& setPathToLine, const std::string& inputPath, const std::string& outputPath);
void DoPickFileFromLocal(TestLine& setPathToLine);

}  // namespace Marlo::Hesk::Demo::PickFileUtil
