#pragma once
// What the Metrel decoders share inside the driver: the failure that ends a
// decode (caught by the decoder, never seen by a caller), number texts, and
// the layouts of the older models' result frames as data.

#include "meters/metrel.h"

#include <initializer_list>
#include <vector>

namespace vorlix::metrel
{

struct BadRecord {
    QString what;
};

// Shortest general form (15 significant digits) with the decimal comma.
QString NumberText(double value);

// One entry of an older frame's layout, in frame order.
enum class FieldKind {
    Value, // a value field into target (and also into also when set)
    ReadOnly, // a value field read for its qualifiers only
    Skip, // passed over unread
    Fixed, // no field: target takes fixed before anything is read
    PhaseText, // a text field, whole, into PhaseSequence
    PhaseTextFrom3, // a text field from its byte 3 into PhaseSequence
    Multiplier, // a text field: Id = Idn times the multiple it names
    RcdTypeFirst, // RcdType = the reading truncated
    RcdTypeSecond, // RcdType = (the reading + RcdType) truncated
    LineVoltage, // a value field whose unit byte 0 counts as 1 when its quantity byte matches
};

struct LayoutField {
    FieldKind kind;
    const char* label = nullptr;
    double RecordMetrel::*target = nullptr;
    double RecordMetrel::*also = nullptr;
    int quantity = 0; // LineVoltage
    double fixed = 0; // Fixed
};

struct MultiplierText {
    const char* text;
    double factor;
};

struct OlderLayout {
    std::vector<int> types;
    std::vector<LayoutField> fields;
};

struct OlderFamily {
    std::vector<OlderLayout> layouts;
    std::vector<MultiplierText> multipliers;
};

// Models 107, 108, 110, 112 and 116 (types 201-424).
const OlderFamily& GroupFamily();
// Model 201 (types 2-43).
const OlderFamily& PositionFamily();
// The layout of a type, or nullptr when the type has none.
const OlderLayout* FindLayout(const OlderFamily& family, int type);

} // namespace vorlix::metrel
