#pragma once

#include "framework/Orvin.h"

namespace Orvin::AssetBundle {

class IDownloadProgress {
public:
    virtual ~IDownloadProgress() = default;

    /// By size, from 0 to 1; 0 when nothing has a size.
    virtual float Progress() const = 0;
    virtual int TotalAssetAmount() const = 0;
    virtual int DownloadedAssetAmount() const = 0;
    virtual float TotalAssetSize() const = 0;
    /// With what has arrived of the bundles in flight.
    virtual float DownloadedAssetSize() const = 0;
};

class DownloadProgress final : public IDownloadProgress {
public:
    DownloadProgress(int totalAmount, float totalSize) : m_totalAssetAmount(totalAmount), m_totalAssetSize(totalSize) {}

    float Progress() const override {
        return m_totalAssetSize > 0 ? Clamp01(DownloadedAssetSize() / m_totalAssetSize) : 0;
    }
    int TotalAssetAmount() const override { return m_totalAssetAmount; }
    int DownloadedAssetAmount() const override { return m_downloadedAssetAmount; }
    float TotalAssetSize() const override { return m_totalAssetSize; }
    float DownloadedAssetSize() const override { return m_downloadedAssetSize + ProgressAssetSize; }

    void OnFinish(float size) {
        ++m_downloadedAssetAmount;
        m_downloadedAssetSize += size;
    }

    float ProgressAssetSize = 0;  ///< What has arrived of the bundles in flight.

private:
    int m_totalAssetAmount;
    int m_downloadedAssetAmount = 0;
    float m_totalAssetSize;
    float m_downloadedAssetSize = 0;
};

using OnResult = Callback<void(bool isSuccess)>;
using OnProgress = Callback<void(const IDownloadProgress&)>;

}  // namespace Orvin::AssetBundle
