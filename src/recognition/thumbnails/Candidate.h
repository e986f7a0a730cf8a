#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "recognition/thumbnails/Thumbnails.h"

namespace ImageRecognition {

/// One stored thumbnail: 256 grey levels, row by row from the bottom.
struct GrayValue {
    std::vector<std::uint8_t> Values;

    static void Reflect(Engine::TypeBuilder<GrayValue>& type);
};

/// All stored thumbnails of one symbol.
struct Candidate {
    std::string Symbol;
    std::vector<GrayValue> Grays;

    /// The share of differing pixels to the closest thumbnail, and to all of them on average. 1 without thumbnails.
    float LowestDiffPercentage(const Engine::Texture2D& tester, std::uint8_t threshold = DEFAULT_GRAY_THRESHOLD) const;
    float AverageDiffPercentage(const Engine::Texture2D& tester, std::uint8_t threshold = DEFAULT_GRAY_THRESHOLD) const;

    static void Reflect(Engine::TypeBuilder<Candidate>& type);
};

/// A candidate that also keeps the pictures its thumbnails were made from.
struct CandidatWithTex : Candidate {
    std::vector<std::shared_ptr<Engine::Texture2D>> Texs;

    static void Reflect(Engine::TypeBuilder<CandidatWithTex>& type);
};

/// Pictures of one symbol that have no thumbnails yet.
struct RawTrainData {
    std::string Symbol;
    std::vector<std::shared_ptr<Engine::Texture2D>> Texture;

    static void Reflect(Engine::TypeBuilder<RawTrainData>& type);
};

/// A symbol with a number, such as its votes.
struct SymbolNode {
    std::string Symbol;
    int Value = 0;

    static void Reflect(Engine::TypeBuilder<SymbolNode>& type);
};

}  // namespace ImageRecognition
