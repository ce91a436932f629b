#pragma once

#include "Scripts/Controller/Usb/UsbFinder.h"

namespace Quorvel::Usb {

/// A discovery for the debug window: it sweeps from the address that it is given, until it is told to stop.
class UsbNetTester : public UsbFinder {
public:
    UsbNetTester() : UsbFinder(_isConnected) {}

    static bool IsConnected() { return _isConnected; }

    /// Ignored while a test discovery runs.
    void StartConnect(const QString& startIp, TextCallback onDeviceDiscovered, TextCallback onDebugMsg);

protected:
    void Forward(Line line, const QString& msg) override;
    void OnSweepDone() override { DebugMsg("UsbFind Send Request! \n"); }

private:
    static inline bool _isConnected = false;

    TextCallback _onDebugMessage;
};

} // namespace Quorvel::Usb
