#pragma once

#include "framework/singletons/MonoSingleton.h"
#include "services/Marlo.h"

namespace Marlo::Analytics {

/// Posts rows to a spreadsheet's web application. Failures are only logged.
class GoogleDataCollector : public MonoSingleton<GoogleDataCollector> {
public:
    static const std::string& POST_URL();

    void SendData(std::string sheetName, std::string dataName, std::string val1, std::string val2, std::string val3);
    /// Sends two sample rows.
    void Test();

private:
    Routine DoSend(std::vector<std::pair<std::string, std::string>> form);
};

}  // namespace Marlo::Analytics
