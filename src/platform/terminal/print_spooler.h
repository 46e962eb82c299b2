#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace zentavo {

// Sends print jobs for printer ports 1-4. Port N is the device DeviceRoot/lp(N-1) or
// DeviceRoot/usb/lp(N-1) when it exists and is writable (the raw bytes); otherwise the job
// goes to the system spooler as `lp -s`, a filtered job whose code page 437 text is turned
// into UTF-8. lp runs as a child of its own, never through a shell, with its output kept off
// the screen; it is waited for only briefly and reaped later.
class PrintSpooler {
   public:
    ~PrintSpooler();
    // False when nothing could be sent: no device, and lp missing or refusing the job.
    bool Print(int port, std::string_view bytes);
    // Collects spooler runs that have finished.
    void Reap();

    std::string DeviceRoot = "/dev";
    // How long Print waits for lp to report a refusal before it returns.
    int SpoolerWaitMs = 300;

   private:
    bool WriteDevice(const std::string& path, std::string_view bytes);
    bool Spool(std::string_view bytes);

    std::vector<pid_t> children_;
};

// Printer bytes as text for the spooler: code page 437 to UTF-8, line ends (CR LF) as LF,
// form feeds and tabs kept, other control codes dropped.
std::string SpoolerText(std::string_view bytes);

}  // namespace zentavo
