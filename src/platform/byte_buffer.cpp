/*
 * Allocation uses nothrow new, so a refused or oversized request leaves data_ null instead of
 * throwing, and a zero capacity allocates nothing yet counts as Ok.
 */
#include "platform/byte_buffer.h"

#include <cassert>
#include <cstring>
#include <new>

namespace zentavo {

ByteBuffer::ByteBuffer(std::size_t capacity) : capacity_(capacity) {
    if (capacity > 0 && capacity <= MostBytes)
        data_.reset(new (std::nothrow) char[capacity]);
}

void ByteBuffer::Append(std::string_view bytes) {
    if (data_ == nullptr)
        return;
    assert(bytes.size() <= capacity_ - size_);
    std::memcpy(data_.get() + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
}

}  // namespace zentavo
