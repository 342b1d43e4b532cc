#pragma once
// Table-driven row calculations: a case sets a row and a header, runs the
// calculation once and checks the fields it names.

#include "verdicts/measrow.h"
#include "verdicts/protectioncatalogue.h"
#include "verdicts/verdictengine.h"

#include <QVariant>

#include <utility>
#include <vector>

namespace vorlix::verdicts::test
{

using F = MeasField;
using H = HeaderField;
using FieldValue = std::pair<MeasField, QVariant>;
using HeaderValue = std::pair<HeaderField, double>;

inline const QVariant Empty;
inline const QString Yes = QStringLiteral("Tak");
inline const QString No = QStringLiteral("Nie");

struct Case {
    const char* name;
    int kind;
    std::vector<FieldValue> row;
    std::vector<HeaderValue> header; // NaN: the field is empty
    std::vector<FieldValue> expect; // Empty: the field must be empty
};

// A catalogue held in memory.
class MemoryCatalogue : public ProtectionCatalogue
{
public:
    struct Device {
        int id;
        QString description;
        int type;
        QList<CharacteristicRow> points;
    };
    QList<Device> devices;

    std::optional<ProtectionDevice> findByDescription(const QString& description) override;
    std::optional<ProtectionDevice> device(int id) override;
    QList<CharacteristicRow> characteristics(int deviceId) override;
};

// A trip point of in with the currents for 0.1, 0.2, 0.4, 1, 4 and 5 s.
CharacteristicRow point(int id, double in, std::array<std::optional<double>, 6> t);
// The catalogue most cases use: 7 "S301 B16" (in 16: t_04 80, t_5 160),
// 8 "S301 B6" (in 6), 9 "P304 30mA" (a residual current device).
MemoryCatalogue standardCatalogue();

// A row of plain variants, read and written through the calls alone, as a
// row that shows no numbers in place (a dataset's) is.
class VariantRow : public MeasRowAccess
{
public:
    QVariant get(MeasField f) const override { return fields[size_t(f)]; }
    void setQuietly(MeasField f, const QVariant& v) override { fields[size_t(f)] = v; }
    void setWithHandler(MeasField f, const QVariant& v) override;

    std::function<void()> onChange;
    std::array<QVariant, size_t(MeasField::Count)> fields;
};

// The same value: both empty, or of one type and equal.
bool sameStored(const QVariant& a, const QVariant& b);

// The row starts with result "Brak" and the kind as type_id.
MemoryMeasRow makeRow(const Case& c);
MemoryProtHeader makeHeader(const Case& c);
void runCases(const std::vector<Case>& cases, const VerdictSettings& settings = {});
void expectFields(const MeasRowAccess& row, const std::vector<FieldValue>& expect);

} // namespace vorlix::verdicts::test
