/*
 * Unpacks a notification-area record from its bytes: each numeric field is four bytes at a fixed
 * offset, least significant first. The tip is the text that starts at offset 24 and runs up to its
 * first zero byte or 64 bytes.
 */
#include "platform/notify_icon_fields.h"

namespace platform {

namespace {

// Lowest byte first: bytes 01 02 00 00 at the offset give 0x201, that is 513.
std::uint32_t littleEndian32(const NotifyIconRecord& record, std::size_t offset) {
    return static_cast<std::uint32_t>(record[offset]) |
           (static_cast<std::uint32_t>(record[offset + 1]) << 8U) |
           (static_cast<std::uint32_t>(record[offset + 2]) << 16U) |
           (static_cast<std::uint32_t>(record[offset + 3]) << 24U);
}

}  // namespace

NotifyIconFields readNotifyIconFields(const NotifyIconRecord& record) {
    NotifyIconFields fields{};
    fields.cbSize = static_cast<std::int32_t>(littleEndian32(record, 0));
    fields.hWnd = static_cast<std::int32_t>(littleEndian32(record, 4));
    fields.uID = littleEndian32(record, 8);
    fields.uFlags = littleEndian32(record, 12);
    fields.uCallbackMessage = littleEndian32(record, 16);
    fields.hIcon = static_cast<std::int32_t>(littleEndian32(record, 20));
    constexpr std::size_t tipOffset = 24;
    constexpr std::size_t tipSize = 64;
    // With no zero byte among the 64 tip bytes, all 64 are taken, so the last byte read is at
    // offset 87.
    for (std::size_t i = tipOffset; i < tipOffset + tipSize && record[i] != 0; ++i) {
        fields.tip.push_back(static_cast<char>(record[i]));
    }
    return fields;
}

}  // namespace platform
