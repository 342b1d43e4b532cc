// An older Metrel model's result frame ("SRE", length, body) into
// RecordMetrel, note 0, the position texts and (model 201) StructLevel.

#include "meters/metrel.h"
#include "meters/metreldecode.h"
#include "shell/messages.h"

#include <cmath>

namespace vorlix
{

namespace
{

    using metrel::BadRecord;
    using metrel::FieldKind;

    int unitOffset(int model)
    {
        return model == 110 || model == 112 ? 400 : model == 107 || model == 108 ? 300 : 0;
    }

    // The unit code's scaling, or its fixed value when it gives one.
    struct Scale {
        double factor = 1;
        std::optional<double> fixed;
    };

    Scale scaleOf(int code)
    {
        static const struct {
            std::initializer_list<int> codes;
            double factor;
        } factors[] = {
            { { 4, 6, 9, 10, 102, 106, 201, 402, 406, 506 }, 1e-3 },
            { { 21, 22, 24, 104, 108, 204, 212, 303, 305, 404, 408, 502, 513 }, 1e3 },
            { { 7, 105, 205, 306, 503 }, 1e6 },
            { { 307, 504 }, 1e9 },
            { { 507 }, 1e-6 },
            { { 514 }, 1e-9 },
            { { 515 }, 1e-12 },
            { { 209, 211 }, 0.304794 },
            { { 213 }, 0.304794 * 1000 },
        };
        static const struct {
            std::initializer_list<int> codes;
            double value;
        } fixedValues[] = {
            { { 33, 417 }, 180 },
            { { 35, 419 }, 1 },
            { { 60, 421 }, 2 },
            { { 61 }, 3 },
            { { 34, 89, 416, 418, 420 }, 0 },
        };
        for (const auto& f : factors)
            if (std::find(f.codes.begin(), f.codes.end(), code) != f.codes.end())
                return { f.factor, std::nullopt };
        for (const auto& f : fixedValues)
            if (std::find(f.codes.begin(), f.codes.end(), code) != f.codes.end())
                return { 1, f.value };
        return {};
    }

    // Reads the fields of a frame from a cursor, never past the received bytes.
    class FrameCursor
    {
    public:
        FrameCursor(const QByteArray& buffer, int length, int start)
            : bytes_(buffer.left(std::min<qsizetype>(length, buffer.size())))
            , at_(start)
        {
        }
        quint8 byte(int i) const { return i < bytes_.size() ? quint8(bytes_.at(i)) : 0; }
        int position() const { return at_; }
        // The bytes up to the next zero (or the end of the reply); the cursor moves past the zero.
        QByteArray next()
        {
            if (at_ >= bytes_.size()) {
                at_ = int(bytes_.size());
                return {};
            }
            qsizetype end = bytes_.indexOf('\0', at_);
            if (end < 0)
                end = bytes_.size();
            const QByteArray field = bytes_.mid(at_, end - at_);
            at_ = int(end) + 1;
            return field;
        }
        void skip(int n) { at_ = std::min<int>(at_ + n, int(bytes_.size())); }
        // A line-voltage field whose unit byte 0 is taken as 1 when its quantity byte matches.
        QByteArray nextLineVoltage(int quantity)
        {
            if (at_ + 2 < bytes_.size() && bytes_.at(at_) != '\0' && byte(at_ + 1) == quantity
                && byte(at_ + 2) == 0) {
                const QByteArray head = bytes_.mid(at_, 2);
                at_ += 3;
                return head + '\x01' + next();
            }
            return next();
        }

    private:
        QByteArray bytes_;
        int at_;
    };

    void readLayout(TMetrel& meter, const metrel::OlderLayout& layout, const metrel::OlderFamily& family,
        FrameCursor& cursor)
    {
        RecordMetrel& d = meter.Decoded;
        const auto value = [&](const QByteArray& field, const char* label) {
            bool ok = true;
            const double v = meter.ReadCodedValue(field, QString::fromUtf8(label), &ok);
            if (!ok)
                throw BadRecord { LoadStr(92644).arg(
                    QString::fromUtf8(label), TMetrel::MeterText(field.mid(3))) };
            return v;
        };
        for (const metrel::LayoutField& entry : layout.fields) {
            double read = -1;
            switch (entry.kind) {
            case FieldKind::Fixed:
                d.*entry.target = entry.fixed;
                continue;
            case FieldKind::Skip:
                cursor.next();
                break;
            case FieldKind::Value:
                read = value(cursor.next(), entry.label);
                d.*entry.target = read;
                break;
            case FieldKind::ReadOnly:
                read = value(cursor.next(), entry.label);
                break;
            case FieldKind::LineVoltage:
                read = value(cursor.nextLineVoltage(entry.quantity), entry.label);
                d.*entry.target = read;
                if (entry.also)
                    d.*entry.also = read;
                break;
            case FieldKind::PhaseText:
                d.PhaseSequence = TMetrel::MeterText(cursor.next());
                break;
            case FieldKind::PhaseTextFrom3:
                d.PhaseSequence = TMetrel::MeterText(cursor.next().mid(3));
                break;
            case FieldKind::Multiplier: {
                const QByteArray text = cursor.next();
                for (const metrel::MultiplierText& m : family.multipliers)
                    if (text == m.text)
                        // IΔn comes two fields before the multiple; without it there is no Id.
                        d.Id = d.Idn < 0 ? -1 : d.Idn * m.factor;
                break;
            }
            // The type comes as a sum of two readings; an absent one adds nothing.
            case FieldKind::RcdTypeFirst:
                read = value(cursor.next(), entry.label);
                d.RcdType = read < 0 ? -1 : int(std::trunc(read));
                break;
            case FieldKind::RcdTypeSecond:
                read = value(cursor.next(), entry.label);
                if (read >= 0)
                    d.RcdType = int(std::trunc(read + std::max(d.RcdType, 0)));
                break;
            }
        }
    }

} // namespace

std::optional<int> TMetrel::TrailingNumber(const QString& text)
{
    qsizetype start = text.size();
    while (start > 0 && text.at(start - 1) >= QLatin1Char('0') && text.at(start - 1) <= QLatin1Char('9'))
        --start;
    if (start == text.size())
        return 0;
    bool ok = false;
    const int value = text.mid(start).toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

double TMetrel::ReadCodedValue(const QByteArray& field, const QString& label, bool* ok)
{
    if (ok)
        *ok = true;
    if (field.size() < 3 || (field.at(0) != 'R' && field.at(0) != 'P'))
        return -1;
    const int code = quint8(field.at(2)) + unitOffset(ModelCode);
    QString text = MeterText(field.mid(3));
    for (const char* mark : { ">", "<", "_", "!" })
        if (text.contains(QLatin1String(mark)))
            AppendNote(0, label + QLatin1String(mark) + QLatin1Char(' '));
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    for (const char* mark : { ">", "<", "---", "_", "!" })
        text.remove(QLatin1String(mark));
    const Scale scale = scaleOf(code);
    std::optional<double> number;
    if (!text.isEmpty()) {
        number = ToNumber(text);
        if (!number) {
            if (ok)
                *ok = false;
            return -1;
        }
    }
    if (scale.fixed)
        return *scale.fixed;
    // An empty or "---" number is no reading, not a reading of zero.
    if (!number)
        return -1;
    return *number * scale.factor;
}

bool TMetrel::DecodeOlderRecord()
{
    const auto at = [this](int i) { return i < ReplyLength ? quint8(ReplyBuffer.at(i)) : 0; };
    const bool groupModel
        = ModelCode == 107 || ModelCode == 108 || ModelCode == 110 || ModelCode == 112 || ModelCode == 116;
    if (!groupModel && ModelCode != 201 && ModelCode != 401)
        return false;
    if (ReplyLength <= 4 || !ReplyBuffer.startsWith("SRE") || ReplyLength < 4 + at(3)) {
        AddProblem(LastCommand, LoadStr(92645).arg(ReplyLength));
        return false;
    }
    RecordMetrel& d = Decoded;
    FrameCursor cursor(ReplyBuffer, ReplyLength, groupModel ? 9 : 13);
    try {
        if (groupModel) {
            PositionTexts[0] = QStringLiteral("Grupa") + QString::number(at(7));
            d.Type = at(8) + (ModelCode == 116 ? 0 : unitOffset(ModelCode));
        } else {
            const int types[] = { 1, 3, 4 };
            for (int i = 0; i < 3; ++i) {
                const bool present = cursor.byte(cursor.position()) != 0;
                const QString text = MeterText(cursor.next());
                PositionTexts[size_t(i)] = text;
                const std::optional<int> number = TrailingNumber(text);
                if (!number)
                    throw BadRecord { LoadStr(92646).arg(text) };
                StructLevel.SetNumber(i, present ? *number : 0);
                StructLevel.SetType(i, present ? types[i] : 0);
            }
            StructLevel.SetNumber(3, 0);
            StructLevel.SetType(3, 0);
            d.Type = cursor.byte(cursor.position());
            cursor.skip(1);
        }
        const metrel::OlderFamily& family = groupModel ? metrel::GroupFamily() : metrel::PositionFamily();
        if (const metrel::OlderLayout* layout = metrel::FindLayout(family, d.Type))
            readLayout(*this, *layout, family, cursor);
        return true;
    } catch (const BadRecord& bad) {
        AddProblem(LastCommand, bad.what);
        return false;
    }
}

} // namespace vorlix
