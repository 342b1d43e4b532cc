#include "reportengine/fontface.h"

#include <QHash>
#include <QMutex>

#include <hb-subset.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

namespace vorlix::report
{

namespace
{

    constexpr hb_tag_t Cff = HB_TAG('C', 'F', 'F', ' ');

    // The tables of a face its metrics, names and Unicode map are read from,
    // and those of them a PDF's subset is made of: the ones that draw its
    // glyphs, no more, as the PDF's text names its glyphs by their numbers.
    constexpr const char* ReadTables[]
        = { "head", "hhea", "maxp", "hmtx", "post", "name", "cmap", "loca", "glyf", "CFF " };
    constexpr const char* ProgramTables[] = { "head", "hhea", "maxp", "hmtx", "loca", "glyf", "CFF " };

    using Tables = std::vector<std::pair<QByteArray, QByteArray>>;

    quint16 u16(const QByteArray& b, qsizetype at)
    {
        if (at < 0 || at + 2 > b.size())
            return 0;
        const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
        return quint16((p[0] << 8) | p[1]);
    }

    qint16 s16(const QByteArray& b, qsizetype at)
    {
        return qint16(u16(b, at));
    }

    quint32 u32(const QByteArray& b, qsizetype at)
    {
        return (quint32(u16(b, at)) << 16) | u16(b, at + 2);
    }

    // HarfBuzz's objects, given back when they go out of scope.
    template <class T, void (*Destroy)(T*)> struct Held {
        explicit Held(T* object)
            : p(object)
        {
        }
        ~Held() { Destroy(p); }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        operator T*() const { return p; }
        T* p;
    };
    using Blob = Held<hb_blob_t, hb_blob_destroy>;
    using Face = Held<hb_face_t, hb_face_destroy>;
    using Font = Held<hb_font_t, hb_font_destroy>;
    using Input = Held<hb_subset_input_t, hb_subset_input_destroy>;
    using Plan = Held<hb_subset_plan_t, hb_subset_plan_destroy>;
    using Set = Held<hb_set_t, hb_set_destroy>;

    QByteArray bytesOf(hb_blob_t* blob)
    {
        unsigned int size = 0;
        const char* data = hb_blob_get_data(blob, &size);
        return QByteArray(data, qsizetype(size));
    }

    hb_blob_t* blobOver(const QByteArray& bytes)
    {
        return hb_blob_create(
            bytes.constData(), unsigned(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    }

    // HarfBuzz reads a face's tables from their list.
    hb_blob_t* tableOf(hb_face_t*, hb_tag_t tag, void* tables)
    {
        for (const auto& [t, data] : *static_cast<const Tables*>(tables))
            if (hb_tag_from_string(t.constData(), 4) == tag)
                return blobOver(data);
        return nullptr;
    }

    // A PostScript name keeps to the letters the PDF syntax leaves alone.
    QByteArray nameLetters(const QByteArray& name)
    {
        QByteArray kept;
        for (char c : name)
            if (c > 32 && c < 127 && !QByteArray("/()[]<>{}%").contains(c))
                kept += c;
        return kept;
    }

    // The name of a face whose program does not tell it.
    QByteArray nameOf(const QRawFont& font)
    {
        return nameLetters((font.familyName() + QLatin1Char('-') + font.styleName()).toLatin1());
    }

} // namespace

std::shared_ptr<const FontFace> FontFace::of(const QRawFont& font)
{
    // One entry per face of the process; a face's tables do not change.
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const FontFace>> faces;
    const QString key = font.familyName() + QLatin1Char('\n') + font.styleName() + QLatin1Char('\n')
        + QString::number(font.weight()) + QLatin1Char('\n') + QString::number(int(font.style()));
    QMutexLocker lock(&mutex);
    if (auto it = faces.constFind(key); it != faces.constEnd())
        return *it;
    return *faces.insert(key, read(font));
}

std::shared_ptr<const FontFace> FontFace::read(const QRawFont& font)
{
    auto face = std::make_shared<FontFace>();
    if (!face->readProgram(font))
        face->readRaw(font);
    return face;
}

bool FontFace::readProgram(const QRawFont& font)
{
    // The face as Qt reads it, and its program as one file.
    Tables tables, program;
    for (const char* tag : ReadTables)
        if (QByteArray table = font.fontTable(tag); !table.isEmpty())
            tables.emplace_back(tag, std::move(table));
    for (const auto& t : tables)
        if (std::find(std::begin(ProgramTables), std::end(ProgramTables), t.first) != std::end(ProgramTables))
            program.push_back(t);
    m_program = fileOf(program);
    auto table = [&tables](const char* tag) {
        for (const auto& [t, data] : tables)
            if (t == tag)
                return data;
        return QByteArray();
    };
    Face face { hb_face_create_for_tables(tableOf, &tables, nullptr) };
    const QByteArray head = table("head"), hhea = table("hhea"), post = table("post");
    const bool cff = !table("CFF ").isEmpty();
    const unsigned glyphs = hb_face_get_glyph_count(face);
    const unsigned upem = u16(head, 18);
    if (head.size() < 54 || hhea.size() < 36 || glyphs == 0 || glyphs > 0xFFFF || upem < 16 || upem > 16384
        || (!cff && (table("glyf").isEmpty() || table("loca").isEmpty())))
        return false;
    kind = cff ? Kind::Cff : Kind::TrueType;
    unitsPerEm = int(upem);
    bbox = QRect(QPoint(s16(head, 36), s16(head, 38)), QPoint(s16(head, 40), s16(head, 42)));
    ascent = s16(hhea, 4);
    descent = s16(hhea, 6);
    italicAngle = qint32(u32(post, 4)) / 65536.0;
    stemWidth = s16(post, 10);

    {
        Font metrics { hb_font_create(face) };
        std::vector<hb_codepoint_t> all(glyphs);
        for (unsigned g = 0; g < glyphs; ++g)
            all[g] = g;
        std::vector<hb_position_t> advances(glyphs);
        hb_font_get_glyph_h_advances(
            metrics, glyphs, all.data(), sizeof(hb_codepoint_t), advances.data(), sizeof(hb_position_t));
        m_advances.assign(advances.begin(), advances.end());
        // The reverse of the Unicode map: code points in rising order, the
        // first one to reach a glyph names it.
        m_unicode.assign(glyphs, 0);
        Set unicodes { hb_set_create() };
        hb_face_collect_unicodes(face, unicodes);
        std::vector<hb_codepoint_t> codes(hb_set_get_population(unicodes)), mapped(codes.size());
        hb_set_next_many(unicodes, HB_SET_VALUE_INVALID, codes.data(), unsigned(codes.size()));
        // The lookup stops at a code point without a glyph, and goes on after it.
        for (size_t at = 0; at < codes.size();) {
            const unsigned found = hb_font_get_nominal_glyphs(metrics, unsigned(codes.size() - at),
                codes.data() + at, sizeof(hb_codepoint_t), mapped.data() + at, sizeof(hb_codepoint_t));
            for (size_t i = at; i < at + found; ++i)
                if (const hb_codepoint_t g = mapped[i]; g != 0 && g < glyphs && m_unicode[g] == 0)
                    m_unicode[g] = char32_t(codes[i]);
            at += found + 1;
        }
    }
    char name[128] = {};
    unsigned length = sizeof name;
    hb_ot_name_get_utf8(face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &length, name);
    postScriptName = nameLetters(QByteArray(name));
    if (postScriptName.isEmpty())
        postScriptName = nameOf(font);

    // A CFF program is read glyph by glyph as it is subset: a damaged glyph
    // refuses the face before any text is shown in it.
    std::vector<quint32> trial { 0 };
    if (kind == Kind::Cff)
        for (unsigned g = 1; g < glyphs; ++g)
            trial.push_back(g);
    return !subset(trial).file.isEmpty();
}

// A face Qt serves from a file of another kind: its metrics as Qt gives
// them, in thousandths of the em.
void FontFace::readRaw(const QRawFont& font)
{
    kind = Kind::TextOnly;
    m_program.clear();
    m_advances.clear();
    m_unicode.clear();
    const double unit = 1000.0 / std::max(font.pixelSize(), 1.0);
    unitsPerEm = 1000;
    ascent = int(std::lround(font.ascent() * unit));
    descent = -int(std::lround(font.descent() * unit));
    bbox = QRect(QPoint(0, descent), QPoint(int(std::lround(font.maxCharWidth() * unit)), ascent));
    italicAngle = font.style() == QFont::StyleNormal ? 0 : -12;
    stemWidth = int(std::lround(font.lineThickness() * unit));
    postScriptName = nameOf(font);
}

QByteArray FontFace::fileOf(const std::vector<std::pair<QByteArray, QByteArray>>& tables)
{
    Face builder { hb_face_builder_create() };
    for (const auto& [tag, data] : tables) {
        Blob blob { blobOver(data) };
        hb_face_builder_add_table(builder, hb_tag_from_string(tag.constData(), 4), blob);
    }
    Blob file { hb_face_reference_blob(builder) };
    return bytesOf(file);
}

FontFace::Subset FontFace::subset(const std::vector<quint32>& glyphs) const
{
    Subset result;
    if (kind == Kind::TextOnly)
        return result;
    Blob blob { blobOver(m_program) };
    Face face { hb_face_create(blob, 0) };
    Input input { hb_subset_input_create_or_fail() };
    if (!input)
        return result;
    hb_set_t* set = hb_subset_input_glyph_set(input);
    for (quint32 g : glyphs)
        hb_set_add(set, g);
    // A PDF's text names its glyphs by their numbers and maps them to Unicode
    // itself; hinting is left to the reader, as Qt's writer left it.
    unsigned flags = HB_SUBSET_FLAGS_NOTDEF_OUTLINE;
    flags |= kind == Kind::Cff ? HB_SUBSET_FLAGS_RETAIN_GIDS : HB_SUBSET_FLAGS_NO_HINTING;
    hb_subset_input_set_flags(input, flags);
    Plan plan { hb_subset_plan_create_or_fail(face, input) };
    if (!plan)
        return result;
    const hb_map_t* newOf = hb_subset_plan_old_to_new_glyph_mapping(plan);
    for (quint32 g : glyphs) {
        const hb_codepoint_t n = hb_map_get(newOf, g);
        result.newGlyphs.push_back(n == HB_MAP_VALUE_INVALID ? 0 : n);
    }
    Face made { hb_subset_plan_execute_or_fail(plan) };
    if (!made)
        return result;
    // A table HarfBuzz found damaged is left out of the subset: without
    // the ones that draw its glyphs no reader takes the font.
    const QByteArrayList needed = kind == Kind::Cff
        ? QByteArrayList { "CFF " }
        : QByteArrayList { "head", "hhea", "hmtx", "maxp", "loca", "glyf" };
    for (const QByteArray& tag : needed) {
        Blob table { hb_face_reference_table(made, hb_tag_from_string(tag.constData(), 4)) };
        if (hb_blob_get_length(table) == 0)
            return result;
    }
    Blob file { kind == Kind::Cff ? hb_face_reference_table(made, Cff) : hb_face_reference_blob(made) };
    result.file = bytesOf(file);
    return result;
}

} // namespace vorlix::report
