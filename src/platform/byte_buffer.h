#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string_view>

namespace zentavo {

// A block of bytes of a size known beforehand (a printout, a saved file), whose memory is
// asked for without risking an abort: when the system has none to give, Ok() is false and
// the block takes nothing, so the caller can report the failure like any other.
class ByteBuffer {
   public:
    explicit ByteBuffer(std::size_t capacity);
    bool Ok() const {
        return data_ != nullptr || capacity_ == 0;
    }
    // Appends within the capacity; nothing when the memory did not come.
    void Append(std::string_view bytes);
    std::string_view View() const {
        return {data_.get(), size_};
    }

    // The largest block asked for; tests lower it to see a refusal.
    static inline std::size_t MostBytes = std::numeric_limits<std::size_t>::max();

   private:
    std::unique_ptr<char[]> data_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

}  // namespace zentavo
