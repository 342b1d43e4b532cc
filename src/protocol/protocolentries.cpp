/*
 * Copies register records into protocol entries through two callbacks, one reading a column and
 * one writing a field. The mapping thus knows neither source nor target; TPData uses it to carry
 * an SQL row into its header dataset. Meters and users share one rule for the legal document.
 */
#include "protocol/protocolentries.h"

#include "verdicts/resulttable.h"

namespace vorlix
{

namespace
{

    // The calibration or licence document: printed unless the register says otherwise.
    void fillLegalDocument(const RegisterValue& record, const EntrySetter& set)
    {
        const QString document = record("leg_doc").toString();
        // p_leg_print is the inverse of leg_print: 0 gives 1, and 1 gives 0. Without a document
        // only the flag is set.
        if (!document.isEmpty()) {
            set("p_leg_doc", document);
            set("p_leg_print", 1 - record("leg_print").toInt());
        } else {
            set("p_leg_print", 1);
        }
    }

} // namespace

void FillMeterEntry(const RegisterValue& meter, const EntrySetter& set)
{
    set("p_type", meter("type"));
    set("p_description", meter("description"));
    set("p_serial", meter("serial"));
    fillLegalDocument(meter, set);
}

void FillUserEntry(const RegisterValue& user, const EntrySetter& set)
{
    set("user_func", user("func"));
    // "firstname" goes to "p_firstname". The built name lives only until the call returns, so a
    // setter must not keep the pointer.
    for (const char* name : { "firstname", "lastname", "leg_name", "leg_name2", "leg_no", "leg_no2", "leg_stamp" })
        set(QByteArray("p_").append(name).constData(), user(name));
    fillLegalDocument(user, set);
}

void FillObjectHeader(const RegisterValue& object, const EntrySetter& set)
{
    set("object_description", object("description"));
    const QVariant type = object("type");
    set("object_type", type);
    const QString identity = QStringLiteral("ID: ") + object("id_txt").toString() + QStringLiteral(", SN: ")
        + object("serial_number").toString();
    // Types 1 to 3 show an identity such as "ID: 7, SN: A12" in place of the address, and type 1
    // puts its appliance class in the voltage field. An empty type reads as 0 and takes the
    // default.
    switch (type.toInt()) {
    case 1:
        set("object_address", identity);
        set("object_voltage", object("appliance_class"));
        break;
    case 2:
    case 3:
        set("object_address", identity);
        set("object_voltage", object("voltage"));
        break;
    default:
        set("object_address", object("address"));
        set("object_voltage", object("voltage"));
        break;
    }
}

QString KindNodeDescription(int kind, const QSqlDatabase& db, const TSettings& settings)
{
    return TResultTable::KindSymbol(kind, db) + QStringLiteral(" - ")
        + TResultTable::KindTitle(kind, TResultTable::TitlesOf(settings));
}

} // namespace vorlix
