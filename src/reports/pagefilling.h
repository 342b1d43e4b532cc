#pragma once
// The filling of the template's objects just before they print: the firm's
// header and logo, the protocol kind with the list of kinds present, the
// conditions, the RCD units, the kind captions, the user's own table foots
// and the attachment objects (document texts, embedded documents, pictures,
// certificates and stamps). Objects are matched by their exact name.

#include "reportengine/officeconverter.h"

#include <QHash>
#include <QImage>
#include <QSet>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace vorlix
{
class TSettings;
}

namespace vorlix::report
{
class Engine;
class ReportDataset;
class ReportObject;
class Report;
} // namespace vorlix::report

namespace vorlix::reports
{

class TDataReport;
class TReportsForm;

// The header memo: HeaderLineUser, HeaderLine and, when asked, the customer and the object.
QString HeaderMemoText(const TSettings& s, const QString& customerFirm, const QString& objectDescription);

// Texts of portable-appliance protocols by the object's test standard
// (exact, case counts); null when no rule applies.
struct StandardTexts {
    const char* standard;
    const char* kindList;
    const char* frontPage;
    const char* caption;
};
const StandardTexts* TestStandardTexts(const TDataReport& data);

// The protocol-kind memo: the kind list of a general protocol (bold head
// line, one "    - " line per kind present) or the standard's text; null
// keeps the template's text. general tells which alignment applies.
std::optional<QString> ProtKindText(const TDataReport& data, const TSettings& s, bool* general = nullptr);
// One "\n    - " line per document printed at the end, but those not to be printed.
QString EndDocumentLines(const std::vector<std::pair<QString, QVariant>>& docs);

// "[A]"/"[mA]" or "[s]"/"[ms]" for the RCD units memos; null for another name.
std::optional<QString> RcdUnitText(const QString& memoName, const TSettings& s);

// The kind of a caption memo (INSPMeasLabelMemo is 15); 0 for another name.
int KindOfCaptionMemo(const QString& memoName);
// The title a kind table starts from before its node's description.
QString KindTableTitle(int kind, const TDataReport& data, const TSettings& s);

// The user's own foot of a rich view, when one is kept and switched on.
std::optional<QByteArray> CustomTableFoot(const QString& richName, const TSettings& s);

// The picture rule: a picture over 500 px wide, or a stamp, is fitted into
// its box (report::fitPictureSize); others keep their own size.
bool PictureIsFitted(int pixelWidth, bool alwaysFitted);

// The handler itself. Its failures ("Błąd raportowania: " and missing
// pictures) go to the form's run errors, each told once at the end.
class PageFilling
{
public:
    explicit PageFilling(TReportsForm& form);

    void BeforePrint(report::Engine& e, report::ReportObject& obj);
    // A new preparation: the end documents are read again.
    void reset();
    static constexpr int Unfilled = 1; // the handler mark of an object no rule fills

private:
    bool fillText(report::Engine& e, report::ReportObject& obj);
    bool fillAttachment(report::Engine& e, report::ReportObject& obj);
    void picture(report::Engine& e, report::ReportObject& obj);
    // What the picture of a found file shows: the picture, or why (a notice)
    // there is none; false when it shows nothing, as the band's document or
    // RTF view prints the file (or a stamp is no picture).
    bool pictureOf(report::Engine& e, const QString& file, const QString& stored, const QString& ds,
        bool stamp, QImage& image, QString& why);
    void notice(const QString& text);
    report::OfficeConverter::Result wordAsPdf(report::Engine& e, const QString& stored);
    QString endDocuments();

    TReportsForm& m_form;
    TDataReport& m_data;
    TSettings& m_settings;
    std::optional<QString> m_endDocuments; // read once from a copy of the rows
    // Objects whose names no rule here knows: every table cell, on every row.
    QSet<QString> m_unfilled;
};

// Makes the filling the form's before-print handler.
void InstallPageFilling(TReportsForm& form);

} // namespace vorlix::reports
