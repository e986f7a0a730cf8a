/*
 * Tests a model on recorded pen strokes. ReadHandwriting draws each sample on the page, lets the
 * model name it and counts the answer under the letter that was written; Summarise reduces these
 * counts to three shares. The counts keep `_A` and `A` apart, and only Summarise treats them as
 * one.
 */
#include "letters/Scoring.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>

#include "letter-page/Page.h"

namespace Letters {
namespace {

using Engine::Json;
using ImageRecognition::SVMTrainedModelBinary;

class Share {
public:
    void Add(bool isHit, int count) {
        m_hits += isHit ? count : 0;
        m_total += count;
    }
    // The factor 1e4 makes the division one of doubles, rounded to four decimals: 2 hits of 3 give
    // 0.6667. Without samples the result is null, which avoids dividing by zero.
    Json ToJson() const { return m_total > 0 ? Json(std::round(1e4 * m_hits / m_total) / 1e4) : Json(); }

private:
    int m_hits = 0;
    int m_total = 0;
};

Drawing ParseStrokes(const Json& strokes, float scale) {
    Drawing drawing;
    for (const Json& points : strokes.AsArray()) {
        Stroke stroke;
        for (const Json& point : points.AsArray()) {
            stroke.push_back(Point(point.AsArray().at(0).AsFloat(), point.AsArray().at(1).AsFloat()) * scale);
        }
        if (!stroke.empty()) {
            drawing.push_back(std::move(stroke));
        }
    }
    // Strokes without points were dropped above, so this also catches a sample made up only of
    // those. ReadHandwriting adds the file and line to the message.
    if (drawing.empty()) {
        throw std::runtime_error("the letter has no points");
    }
    return drawing;
}

/// The puzzle takes a small a for a capital.
std::string_view Meaning(std::string_view symbol) { return symbol == "_A" ? "A" : symbol; }

}  // namespace

Confusion ReadHandwriting(const Engine::Path& file, const SVMTrainedModelBinary& model, float scale) {
    std::ifstream lines(file);
    if (!lines) {
        throw std::runtime_error("Cannot read " + file.string());
    }
    Confusion confusion;
    int lineNumber = 1;
    // The number goes up in the loop header, so skipped blank lines count too and an error names
    // the right line.
    for (std::string line; std::getline(lines, line); ++lineNumber) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        try {
            const Json sample = Json::Parse(line);
            const auto attempt = WriteOnPage(ParseStrokes(sample["strokes"], scale));
            const std::string symbol = model.Predict(ImageRecognition::LetterReading::Of(*attempt).Description);
            ++confusion[sample["letter"].AsString()][symbol];
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), lineNumber, error.what()));
        }
    }
    return confusion;
}

Json Summarise(const Confusion& confusion) {
    Share capitals;
    Share smallA;
    Share othersAccepted;
    for (const auto& [letter, readings] : confusion) {
        for (const auto& [symbol, count] : readings) {
            if (letter == "A" || letter == "C" || letter == "K") {
                // An A read 8 times as "A", once as "_A" and once as "C" gives 9 hits of 10.
                capitals.Add(Meaning(symbol) == letter, count);
            } else if (letter == "a") {
                smallA.Add(Meaning(symbol) == "A", count);
            } else {
                // Small c and k land here as well, so a c read as C counts as accepted.
                othersAccepted.Add(symbol != SVMTrainedModelBinary::UNKNOWN_SYMBOL, count);
            }
        }
    }
    return Json::Members{
        {"capitals", capitals.ToJson()}, {"small_a", smallA.ToJson()}, {"others_accepted", othersAccepted.ToJson()}};
}

}  // namespace Letters
