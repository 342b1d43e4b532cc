#pragma once
// Internal: what one kind's rule works with while it calculates a row.

#include "verdicts/reading.h"
#include "verdicts/verdictengine.h"

namespace vorlix::verdicts
{

// The answers of the yes/no columns as stored.
inline const QString AnswerYes = QStringLiteral("Tak");
inline const QString AnswerNo = QStringLiteral("Nie");

// Ends the calculation of a row quietly (an empty value a rule must convert).
struct CalcFailure {
};

class RowCalc
{
public:
    RowCalc(const VerdictEngine& engine, MeasRowAccess& row, ProtHeaderAccess& header)
        : engine(engine)
        , settings(engine.settings())
        , row(row)
        , header(header)
    {
        row.plainNumbers(m_plain);
        // A row that shows no numbers in place shows every field through the
        // calls, so that a reading needs no test of whether it shows them.
        if (!m_plain.values) {
            m_plain.numbers = &NoBits;
            m_plain.ints = &NoBits;
            m_plain.others = &AllBits;
        }
    }

    // valueN as the rules judge it (markers decoded, "brak" empty). A
    // number in place goes straight into the reading: an optional between
    // would be copied through memory, which costs more than the rule.
    // Small enough to be inlined where the rules read: a plain reading in
    // place is two tests, an empty field in place three; markers and other
    // fields take the call.
    Q_ALWAYS_INLINE Reading v(int n) const
    {
        const int f = int(MeasField::value1) + n - 1;
        if (*m_plain.numbers & (1u << f)) {
            const double stored = m_plain.values[f];
            if (isPlainStored(stored))
                return Reading::number(stored);
        } else if (!(*m_plain.others & (1u << f))) {
            return Reading::empty();
        }
        return otherReading(n);
    }
    // A plain number is read in place; any other field from the row once,
    // until it is written.
    Q_ALWAYS_INLINE std::optional<double> num(MeasField f) const
    {
        if (*m_plain.numbers & (1u << int(f)))
            return m_plain.values[int(f)];
        if (!(*m_plain.others & (1u << int(f))))
            return std::nullopt;
        return otherNumber(f);
    }
    // num(f) without an optional: whether f holds a number, which goes into
    // out. An optional made in line and copied on is stored in two narrow
    // parts and loaded as one wide part, which waits for the stores; two
    // plain values stay in registers.
    Q_ALWAYS_INLINE bool numInto(MeasField f, double& out) const
    {
        if (*m_plain.numbers & (1u << int(f))) {
            out = m_plain.values[int(f)];
            return true;
        }
        if (!(*m_plain.others & (1u << int(f))))
            return false;
        return otherNumberInto(f, out);
    }
    // num(f) == what.
    Q_ALWAYS_INLINE bool numIs(MeasField f, double what) const
    {
        double v = 0;
        return numInto(f, v) && v == what;
    }
    // A number already read from the row.
    void knowNumber(MeasField f, std::optional<double> value) { m_numbers.put(int(f), value); }
    // Whether the row shows the field in place: a number or empty.
    bool inPlace(MeasField f) const { return !(*m_plain.others & (1u << int(f))); }
    // Whether a field shown in place holds that number.
    bool plainIs(MeasField f, double what) const
    {
        return (*m_plain.numbers & (1u << int(f))) && m_plain.values[int(f)] == what;
    }
    // The kind of a row shown in place; 0 for an empty type_id.
    int plainKind() const
    {
        const auto f = int(MeasField::type_id);
        return (*m_plain.numbers & (1u << f)) ? static_cast<int>(m_plain.values[f]) : 0;
    }
    QString str(MeasField f) const { return row.text(f); }
    // str(f) without a copy where the row holds the text in place (the
    // result is then not own, and valid until the row is written); anything
    // else is copied into own.
    const QString& text(MeasField f, QString& own) const
    {
        if (m_plain.values) {
            if (*m_plain.others & (1u << int(f)))
                if (const QString* held
                    = MeasRowAccess::heldTextOf((*m_plain.otherValues)[m_plain.slotOf[int(f)]]))
                    return *held;
        } else if (const QString* held = row.heldText(f)) {
            return *held;
        }
        own = str(f);
        return own;
    }
    // The row's textIs(), a text in place read without a call.
    bool textIs(MeasField f, QStringView s) const
    {
        if (m_plain.values) {
            const quint32 bit = 1u << int(f);
            if (*m_plain.others & bit)
                return MeasRowAccess::textIsOf((*m_plain.otherValues)[m_plain.slotOf[int(f)]], s);
            if (!(*m_plain.numbers & bit))
                return false;
        }
        return row.textIs(f, s);
    }
    // str(f).isEmpty(), without a copy where the row shows the field in
    // place: an empty field or an empty text; a number never reads empty.
    bool textEmpty(MeasField f) const
    {
        if (m_plain.values) {
            const quint32 bit = 1u << int(f);
            if (*m_plain.numbers & bit)
                return false;
            if (!(*m_plain.others & bit))
                return true;
            if (const QString* held
                = MeasRowAccess::heldTextOf((*m_plain.otherValues)[m_plain.slotOf[int(f)]]))
                return held->isEmpty();
        }
        return str(f).isEmpty();
    }
    // str(f) == s, without a copy of the field's text.
    bool strIs(MeasField f, const QString& s) const { return s.isEmpty() ? textEmpty(f) : textIs(f, s); }
    // A header that shows its fields in place is read there, without a
    // call for each field; any other once a field, until it is written.
    std::optional<double> head(HeaderField f) const
    {
        if (!m_headLooked) {
            m_headPlain = header.plainFields();
            m_headLooked = true;
        }
        if (m_headPlain)
            return m_headPlain[int(f)];
        if (!m_head.has(int(f)))
            m_head.put(int(f), header.get(f));
        return m_head.get(int(f));
    }
    // head(f) without an optional, as numInto.
    Q_ALWAYS_INLINE bool headInto(HeaderField f, double& out) const
    {
        if (!m_headLooked) {
            m_headPlain = header.plainFields();
            m_headLooked = true;
        }
        if (!m_headPlain)
            return otherHeadInto(f, out);
        const std::optional<double>& h = m_headPlain[int(f)];
        if (h)
            out = *h;
        return h.has_value();
    }
    // head(f) == what.
    Q_ALWAYS_INLINE bool headIs(HeaderField f, double what) const
    {
        double v = 0;
        return headInto(f, v) && v == what;
    }
    Q_ALWAYS_INLINE Reading headReading(HeaderField f) const
    {
        double h = 0;
        return headInto(f, h) ? Reading::number(h) : Reading::empty();
    }

    bool isRemark() const { return textIs(MeasField::result, RemarkMarker); }
    void setResult(const QString& text);
    // The verdict text of the settings; over a text in place without a call.
    void verdict(bool positive)
    {
        const auto f = int(MeasField::result);
        if (m_plain.values && (*m_plain.others & (1u << f))
            && MeasRowAccess::replaceHeldText(
                (*m_plain.otherValues)[m_plain.slotOf[f]], engine.verdictText(positive)))
            return;
        row.setTextQuietly(MeasField::result, engine.verdictValue(positive));
    }

    // Writes valueN with its change handler detached; skips an equal value.
    // A number in place is written where the rule writes it, as
    // setNumberQuietly writes it; any other field takes the call.
    Q_ALWAYS_INLINE void write(int n, const Reading& r)
    {
        const int f = int(MeasField::value1) + n - 1;
        const quint32 bit = 1u << f;
        if (*m_plain.others & bit) {
            writeOther(valueField(n), r);
        } else if (r.isEmpty()) {
            *m_plain.numbers &= ~bit;
        } else if (!(*m_plain.numbers & bit) || m_plain.values[f] != r.value()) {
            m_plain.values[f] = r.value();
            *m_plain.numbers |= bit;
            *m_plain.ints &= ~bit;
        }
    }
    void clear(int n) { write(n, Reading::empty()); }
    void writeField(MeasField f, const QVariant& v);
    // writeField of a whole number or empty, without a variant where the
    // row shows its numbers in place (as setQuietly keeps a whole number):
    // skipped where the field holds a number equal to v, or is empty where v is.
    Q_ALWAYS_INLINE void writeWhole(MeasField f, std::optional<int> v)
    {
        const quint32 bit = 1u << int(f);
        if (*m_plain.others & bit) {
            writeField(f, v ? QVariant(*v) : QVariant());
        } else if (!v) {
            *m_plain.numbers &= ~bit;
        } else if (!(*m_plain.numbers & bit) || m_plain.values[int(f)] != double(*v)) {
            m_plain.values[int(f)] = double(*v);
            *m_plain.numbers |= bit;
            *m_plain.ints |= bit;
        }
    }
    // Writes with the change handler attached: the row may be calculated
    // again, nested, and anything read before is read anew.
    void writeWithHandler(MeasField f, const QVariant& v)
    {
        row.setWithHandler(f, v);
        m_numbers.forgetAll();
        m_head.forgetAll();
    }
    bool setEarthKr(std::optional<double> v)
    {
        m_head.forget(int(HeaderField::earth_kr));
        return header.setEarthKr(v);
    }

    // A computed value that must be a number; empty fails the calculation.
    static const Reading& require(const Reading& r)
    {
        if (r.isEmpty())
            throw CalcFailure {};
        return r;
    }

    const VerdictEngine& engine;
    const VerdictSettings& settings;
    MeasRowAccess& row;
    ProtHeaderAccess& header;

private:
    // Never written: nothing is written in place to a field whose bit of *others is set.
    static inline quint32 NoBits = 0;
    static constexpr quint32 AllBits = ~0u;

    // Numbers read so far; a slot is only read once its bit is set, so
    // the slots need no clearing for each row.
    template <int Size> class Numbers
    {
    public:
        bool has(int i) const { return m_read & (1u << i); }
        std::optional<double> get(int i) const
        {
            return m_set & (1u << i) ? std::optional<double>(m_values[i]) : std::nullopt;
        }
        void put(int i, std::optional<double> v)
        {
            m_read |= 1u << i;
            if (v) {
                m_values[i] = *v;
                m_set |= 1u << i;
            } else {
                m_set &= ~(1u << i);
            }
        }
        void forget(int i) { m_read &= ~(1u << i); }
        void forgetAll() { m_read = 0; }

    private:
        static_assert(Size <= 32);
        quint32 m_read = 0;
        quint32 m_set = 0;
        double m_values[Size];
    };

    void forget(MeasField f) { m_numbers.forget(int(f)); }
    // write() of a field that is not shown in place.
    void writeOther(MeasField f, const Reading& r);
    // v() and num() of what is no plain number in place.
    Reading otherReading(int n) const;
    std::optional<double> otherNumber(MeasField f) const;
    bool otherNumberInto(MeasField f, double& out) const;
    bool otherHeadInto(HeaderField f, double& out) const;

    MeasRowAccess::PlainNumbers m_plain;
    mutable Numbers<int(MeasField::Count)> m_numbers;
    mutable Numbers<int(HeaderField::Count)> m_head;
    mutable const std::optional<double>* m_headPlain = nullptr;
    mutable bool m_headLooked = false;
};

using KindRule = void (*)(RowCalc&);

// One rule per group of kinds; each looks at type_id where a group differs.
void ruleInsulation(RowCalc& c); // 2, 3
void ruleDisconnection(RowCalc& c); // 4
void ruleLineImpedance(RowCalc& c); // 31
void ruleRcd(RowCalc& c); // 5
void ruleEarthing(RowCalc& c); // 6
void ruleCable(RowCalc& c); // 7
void ruleSingleComparison(RowCalc& c); // 8, 12, 14, 17, 20, 21, 23, 24, 25, 32, 33, 37
void ruleCheckList(RowCalc& c); // 9, 10, 18, 19, 27, 34, 35, 39
void ruleAppliance(RowCalc& c); // 22
void ruleConductorContinuity(RowCalc& c); // 11
void ruleTransformerInsulation(RowCalc& c); // 26

// The temperature coefficient of a cable insulation material at t °C.
double cableTemperatureCoefficient(const QString& material, double t);

} // namespace vorlix::verdicts
