/*
 * Names the 16-bit record types that the stream walks compare with the type field of each record
 * header, to pick out the records they need and step over the rest.
 */
#pragma once

#include <cstdint>

// Record types of a PowerPoint 97-2003 document stream that the readers walk.
namespace ppt_records {

// The 16-bit base matches the width of the type field, and the enum is unscoped, so a type read
// from a header compares with these names without a cast.
enum Type : std::uint16_t {
    kDocument = 1000,
    kSlide = 1006,
    kNotes = 1008,
    kEnvironment = 1010,
    kSlidePersist = 1011,
    kNotSlide1014 = 1014,
    kMainMaster = 1016,
    kFontCollection = 2005,
    kTextHeader = 3999,
    kTextChars = 4000,
    kStyleTextProp = 4001,
    kTextBytes = 4008,
    kFontEntity = 4023,
    kCString = 4026,
    kSlideListWithText = 4080,
    kUserEdit = 4085,
    kCurrentUser = 4086,
    kProgTags = 5000,
    kPersistDirectory = 6002,
    kCryptSession = 12052,
    kGroupContainer = 0xF003,
    kShapeContainer = 0xF004,
    kGroupCoordinates = 0xF009,
    kShape = 0xF00A,
    kProperties = 0xF00B,
    kChildAnchor = 0xF00F,
    kClientAnchor = 0xF010,
};

} // namespace ppt_records
