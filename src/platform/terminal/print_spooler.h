#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_buffer.h"
#include "platform/platform.h"

namespace zentavo {

// Sends print jobs for printer ports 1-4. The variable ZENTAVO_PRINTER (port 1) or
// ZENTAVO_PRINTER2..4 may name where a port prints: a path starting with "/" is a device that
// gets the raw bytes; anything else is a print queue for `lp -d`. Without the variable, port N
// is the device DeviceRoot/lp(N-1) or DeviceRoot/usb/lp(N-1) when it can be opened, otherwise
// the system's default queue. A queue gets the job through `lp -s`, as code page 437 text
// turned into UTF-8. lp runs as a child of its own, never through a shell, with its output
// kept off the screen; Print waits for it at most SpoolerWaitMs and leaves a slower run to
// finish in the background, to be reaped as soon as it ends.
class PrintSpooler {
   public:
    ~PrintSpooler();
    PrintResult Print(int port, std::string_view bytes);
    // Collects spooler runs that have finished.
    void Reap();
    // Spooler runs still going.
    size_t Running() const {
        return children_.size();
    }

    std::string DeviceRoot = "/dev";
    // How long Print waits for lp to finish before it reports the job as in the background.
    int SpoolerWaitMs = 3000;

   private:
    PrintResult Spool(std::string_view bytes, const std::string& queue);

    std::vector<pid_t> children_;
};

// The variable naming printer port 1-4: ZENTAVO_PRINTER, ZENTAVO_PRINTER2, ...
std::string PrinterVariable(int port);

// Printer bytes as text for the spooler: code page 437 to UTF-8, line ends (CR LF) as LF,
// form feeds and tabs kept, other control codes dropped.
// Not Ok() when there was no memory for it.
ByteBuffer SpoolerText(std::string_view bytes);

}  // namespace zentavo
