// The rules of the shared catalogue datasets, hung on their events: defaults
// of new rows, guards before a delete, detail datasets that follow their
// master row, and the protective devices' type default.
//
// A delete guard either returns (the delete goes ahead) or cancels the delete
// with DataSet::Abort(). A usage check that cannot be made refuses the delete.

#include "base/datetext.h"
#include "base/prompt.h"
#include "database/database.h"
#include "database/dbquery.h"
#include "shell/messages.h"
#include "shell/utils.h"

namespace vorlix
{

namespace
{

    bool confirmed(const QString& question)
    {
        return Prompt::current().confirm(question);
    }

    // The protocols that use a record: id, number_text and print_date rows.
    // False when the query failed (the error is shown).
    bool protocolsUsing(
        const QSqlDatabase& db, const QString& sql, const QVariant& id, std::vector<QVariantList>* rows)
    {
        // The statement has to name its parameter :ID, which is bound here.
        QString error;
        if (!SelectRows(db, sql, { { QStringLiteral("ID"), id } }, rows, &error)) {
            Prompt::current().error(error);
            return false;
        }
        return true;
    }

    // The usage check of a guard: refuses (Abort) when the check fails;
    // true when protocols use the record, with their message in *message.
    bool usedByProtocols(const QSqlDatabase& db, const QString& sql, const QVariant& id, const QString& head,
        const QString& tail, QString* message)
    {
        std::vector<QVariantList> rows;
        // The guards count on Abort not returning: rows would be empty after a failed query and
        // would otherwise read as "not used", letting the delete through.
        if (!protocolsUsing(db, sql, id, &rows))
            DataSet::Abort();
        // An unused record leaves *message untouched.
        if (rows.empty())
            return false;
        *message = ProtocolUsageMessage(head, rows, tail);
        return true;
    }

    // DISTINCT matters for the joined queries, where one protocol can match several times, because
    // the number of rows is shown as the number of protocols. ProtocolUsageMessage reads the
    // number at index 1 and the date at index 2, so the column order is fixed.
    const QString ProtocolColumns
        = QStringLiteral("SELECT DISTINCT prot.id, prot.number_text, prot.print_date FROM prot");

    // Closes the detail, points its parameter at the master row and opens it again.
    void refreshDetail(SqlDataSet& detail, const QString& param, const DataSet& master)
    {
        // Closed first so that the new parameter takes effect with the next Open. A master without
        // an id field gives a null parameter. With the connection closed the detail simply stays
        // closed and no error is shown.
        detail.Close();
        const Field* id = master.FindField(QStringLiteral("id"));
        detail.SetParam(param, id ? id->Value() : QVariant());
        if (detail.Connection().isOpen() && !detail.Open())
            Prompt::current().error(detail.LastError());
    }

    // Posts the new row at once so that it has its id; false (error shown) when it could not be stored.
    bool storeNewRow(SqlDataSet& ds)
    {
        // Post alone does not settle it: the result of ApplyUpdates tells whether the row was
        // stored. The delete guards use this too, for a row they have just edited.
        ds.Post();
        if (!ds.ApplyUpdates()) {
            Prompt::current().error(ds.LastError());
            return false;
        }
        return true;
    }

    // The dataset must already be in insert or edit state, which is why the delete guards call
    // Edit before it.
    void setDefaults(DataSet& ds, std::initializer_list<std::pair<const char*, QVariant>> values)
    {
        for (const auto& [name, value] : values)
            ds.FieldByName(QLatin1String(name)).SetValue(value);
    }

} // namespace

QString ProtocolUsageMessage(const QString& head, const std::vector<QVariantList>& rows, const QString& tail)
{
    // At most ten protocols are listed, while the count after head is the full one: for 25 rows
    // the text says 25 and shows ten lines. Each line begins with its own line break, which leaves
    // a blank line under the count.
    QString list;
    for (size_t i = 0; i < rows.size() && i < 10; ++i) {
        const QVariant& date = rows[i].at(2);
        const QDateTime when = DateTimeOfValue(date);
        list += LoadStrOfText("\n - protokół nr %1, z dnia: %2")
                    .arg(rows[i].at(1).toString(), when.date().toString(QStringLiteral("dd.MM.yyyy")));
    }
    return head + QString::number(rows.size()) + QStringLiteral("\n") + list + tail;
}

// The datasets must exist before this call, as the handlers are assigned to them directly. Many
// handlers capture this and reach other datasets through it, so they may run only while the module
// lives.
void TDataProt::InstallCatalogueRules()
{
    // --- defaults of new rows ---
    // A new record's validity dates start at today and are stored as such:
    // the date the register shows is the one its alarm goes by.
    users_sql->AfterInsert = [](DataSet& ds) {
        const QDateTime today(QDate::currentDate(), QTime(0, 0));
        setDefaults(ds,
            { { "lastname", QStringLiteral("Imię Nazwisko") }, { "add2newprot", 0 }, { "leg_datecheck", 0 },
                { "leg_print", 0 }, { "notactive", 0 }, { "leg_date", today },
                { "leg_date2", today } }); // untranslated: a stored default
    };
    meters_sql->AfterInsert = [](DataSet& ds) {
        setDefaults(ds,
            { { "type", QStringLiteral("Miernik") }, { "add2newprot", 0 }, { "leg_datecheck", 0 },
                { "leg_print", 0 }, { "notactive", 0 }, { "leg_date", WallClock(QDate::currentDate()) } });
    };
    // The kind comes from the field's DefaultExpression, which lets the same handler serve
    // different kinds. Empty or non-numeric text gives 0.
    decisions_sql->AfterInsert = [](DataSet& ds) {
        Field& kind = ds.FieldByName(QStringLiteral("kind_id"));
        kind.SetValue(kind.DefaultExpression.trimmed().toInt());
    };
    p_status_sql->AfterInsert = [](DataSet& ds) {
        setDefaults(ds, { { "print", 1 }, { "description", QStringLiteral("Nowy status") } });
    };
    p_type_sql->AfterInsert = [](DataSet& ds) {
        setDefaults(
            ds, { { "description", QStringLiteral("z innych badań") } }); // untranslated: a stored default
    };
    // The new group belongs to the norm that is current at this moment, so the master has to stand
    // on the right row before the insert. Values of a group, objects of a customer, trip points
    // and group members get their parent in the same way.
    osw_groups_sql->AfterInsert = [this](DataSet& ds) {
        ds.FieldByName(QStringLiteral("norm_id"))
            .SetValue(osw_norms_sql->FieldByName(QStringLiteral("id")).Value());
    };
    osw_values_sql->AfterInsert = [this](DataSet& ds) {
        ds.FieldByName(QStringLiteral("group_id"))
            .SetValue(osw_groups_sql->FieldByName(QStringLiteral("id")).Value());
    };
    notes_sql->AfterInsert = [](DataSet& ds) {
        setDefaults(ds, { { "firstline", QStringLiteral("Szablon dokumentu") }, { "kind_id", 1 } });
    };
    customers_sql->AfterInsert = [this](DataSet& ds) {
        ds.FieldByName(QStringLiteral("id_txt")).SetValue(NextCustomerIdTxt(QStringLiteral("Z")));
    };
    objects_sql->AfterInsert = [this](DataSet& ds) {
        ds.FieldByName(QStringLiteral("id_txt")).SetValue(NextObjectIdTxt(QStringLiteral("E")));
        ds.FieldByName(QStringLiteral("customer_id"))
            .SetValue(customers_sql->FieldByName(QStringLiteral("id")).Value());
        ds.FieldByName(QStringLiteral("type")).SetValue(0);
    };
    protectionschar_sql->AfterInsert = [this](DataSet& ds) {
        ds.FieldByName(QStringLiteral("protection_id"))
            .SetValue(protections_sql->FieldByName(QStringLiteral("id")).Value());
        // The row takes the current default and only then is the default raised for the next one,
        // so the first row gets the starting value itself.
        Field& in = ds.FieldByName(QStringLiteral("in"));
        in.SetValue(in.DefaultExpression);
        // Successive new trip points of one device get 16, 17, 18 ...
        in.DefaultExpression = IncrementTrailingNumber(in.DefaultExpression);
    };
    circuts_groups_circuts_sql->AfterInsert = [this](DataSet& ds) {
        ds.FieldByName(QStringLiteral("group_id"))
            .SetValue(circuts_groups_sql->FieldByName(QStringLiteral("id")).Value());
    };
    // Done in two steps because the name contains the id, which exists only after storing. The row
    // is stored under a provisional name, then edited: id 57 gives "_Zab nr 57". If storing fails
    // the handler stops and no id is used.
    protections_sql->AfterInsert = [](DataSet& ds) {
        auto& sql = static_cast<SqlDataSet&>(ds);
        Field& description = ds.FieldByName(QStringLiteral("description"));
        description.SetValue(QStringLiteral("Bez nazwy"));
        if (!storeNewRow(sql))
            return;
        // The row is left in edit state with its final name, to be posted later by the user or the
        // calling code.
        ds.Edit();
        description.SetValue(QStringLiteral("_Zab nr ") + ds.FieldByName(QStringLiteral("id")).AsString());
    };
    // The same two steps as for the devices, but the id is appended to the translated default
    // text, with a space between them.
    circuts_groups_sql->AfterInsert = [](DataSet& ds) {
        auto& sql = static_cast<SqlDataSet&>(ds);
        Field& description = ds.FieldByName(QStringLiteral("description"));
        setDefaults(ds, { { "description", LoadStr(91785) }, { "use_desc", 0 } });
        if (!storeNewRow(sql))
            return;
        ds.Edit();
        description.SetValue(
            description.AsString() + QLatin1Char(' ') + ds.FieldByName(QStringLiteral("id")).AsString());
    };

    // --- the protective devices' type default ---
    protections_sql->AfterOpen = [](DataSet& ds) {
        // Set only when empty, so a type default chosen earlier survives closing and opening the
        // dataset again.
        Field& type = ds.FieldByName(QStringLiteral("type"));
        if (type.DefaultExpression.isEmpty())
            type.DefaultExpression = QStringLiteral("0");
    };
    protections_sql->BeforePost = [this](DataSet& ds) {
        // A trip point still being edited is posted along with its device. The state is tested
        // because Post makes sense only for a row in edit or insert state.
        if (protectionschar_sql->State() == DataSetState::Edit
            || protectionschar_sql->State() == DataSetState::Insert)
            protectionschar_sql->Post();
        // On each post, edits included, the stored type is taken from the field's
        // DefaultExpression and replaces what the row held. To store another type, change
        // DefaultExpression.
        Field& type = ds.FieldByName(QStringLiteral("type"));
        type.SetValue(type.DefaultExpression);
    };

    // --- detail datasets that follow their master row (after open too) ---
    protections_sql->AfterScroll = [this](DataSet& ds) {
        // Reopening the trip points on each scroll ties them to the current device.
        refreshDetail(*protectionschar_sql, QStringLiteral("PROTECTIONID"), ds);
        // Starts the numbering over for each device: after three new rows the default stands at
        // 19, and moving to another device brings it back to 16.
        if (Field* in = protectionschar_sql->FindField(QStringLiteral("in")))
            in->DefaultExpression = QStringLiteral("16");
    };
    osw_norms_sql->AfterScroll = [this](DataSet& ds) {
        // Two details hang on a norm. Reopening the groups makes their own scroll handler run,
        // which in turn reloads the values, so one step in the norms refreshes all three datasets.
        refreshDetail(*osw_sql, QStringLiteral("NormID"), ds);
        refreshDetail(*osw_groups_sql, QStringLiteral("NormID"), ds);
    };
    osw_groups_sql->AfterScroll
        = [this](DataSet& ds) { refreshDetail(*osw_values_sql, QStringLiteral("GroupID"), ds); };
    customers_sql->AfterScroll = [this](DataSet& ds) {
        // The objects are closed and opened again in between; with controls disabled, attached
        // views do not show the empty state in the middle.
        objects_sql->DisableControls();
        refreshDetail(*objects_sql, QStringLiteral("CUSTID"), ds);
        objects_sql->EnableControls();
    };
    circuts_groups_sql->AfterScroll
        = [this](DataSet& ds) { refreshDetail(*circuts_groups_circuts_sql, QStringLiteral("GROUPID"), ds); };

    // --- guards before a delete ---
    users_sql->BeforeDelete = [this](DataSet& ds) {
        // The plain question comes first, so a declined delete costs no query.
        if (!confirmed(LoadStrOfText("Czy na pewno usunąć zaznaczongo pomiarowca?")))
            DataSet::Abort();
        QString message;
        // Without any protocol the handler returns and the delete goes ahead. The rest of it deals
        // only with a person some protocol refers to.
        if (!usedByProtocols(Connection(),
                ProtocolColumns
                    + QStringLiteral(
                        " INNER JOIN p_users ON prot.id = p_users.p_id WHERE p_users.user_id = :ID"
                        " ORDER BY prot.id"),
                ds.FieldByName(QStringLiteral("id")).Value(),
                LoadStrOfText("Istnieją protokoły z wykorzystaniem tego Użytkownika!\nLiczba protokołów: "),
                LoadStrOfText(
                    "\n\nAby skasować Użytkownika, nie może on występować w żadnym protokole! Czy mimo "
                    "to chcesz usunąć użytkownika?"),
                &message))
            return;
        // A performer in use is made inactive instead.
        if (confirmed(message)) {
            // The row is kept so that old protocols still find their performer; it is marked
            // inactive and no longer added to new protocols.
            ds.Edit();
            setDefaults(ds, { { "notactive", 1 }, { "add2newprot", 0 } });
            storeNewRow(static_cast<SqlDataSet&>(ds));
        }
        // Reached after either answer: a used row is never deleted, and a yes only changes its
        // flags.
        DataSet::Abort();
    };
    // Same course as for the performers: unused meters are deleted, used ones can only be marked
    // inactive, and the delete is cancelled after either answer.
    meters_sql->BeforeDelete = [this](DataSet& ds) {
        if (!confirmed(LoadStrOfText("Czy na pewno usunąć zaznaczony miernik?")))
            DataSet::Abort();
        QString message;
        if (!usedByProtocols(Connection(),
                ProtocolColumns
                    + QStringLiteral(" INNER JOIN p_meters ON prot.id = p_meters.p_id"
                                     " WHERE p_meters.meter_id = :ID ORDER BY prot.id"),
                ds.FieldByName(QStringLiteral("id")).Value(),
                LoadStrOfText("Istnieją protokoły z wykorzystaniem tego Miernika!\nLiczba protokołów: "),
                LoadStrOfText(
                    "\n\nAby skasować Miernik, nie może on występować w żadnym protokole! Czy mimo to "
                    "chcesz usunąć miernik?"),
                &message))
            return;
        if (confirmed(message)) {
            ds.Edit();
            setDefaults(ds, { { "notactive", 1 } });
            storeNewRow(static_cast<SqlDataSet&>(ds));
        }
        DataSet::Abort();
    };
    // A status in use has no inactive mark to fall back on, so the user is just told which
    // protocols hold it and the delete is cancelled.
    p_status_sql->BeforeDelete = [this](DataSet& ds) {
        if (!confirmed(LoadStrOfText("Czy na pewno usunąć zaznaczony status protokołu?")))
            DataSet::Abort();
        QString message;
        if (!usedByProtocols(Connection(),
                ProtocolColumns + QStringLiteral(" WHERE prot.status_id = :ID ORDER BY prot.id"),
                ds.FieldByName(QStringLiteral("id")).Value(),
                LoadStrOfText(
                    "Istnieją protokoły z wykorzystaniem tego statusu protokołu!\nLiczba protokołów: "),
                QString(), &message))
            return;
        Prompt::current().information(message);
        DataSet::Abort();
    };
    p_type_sql->BeforeDelete = [this](DataSet& ds) {
        if (!confirmed(LoadStrOfText("Czy na pewno usunąć zaznaczony rodzaj protokołu?")))
            DataSet::Abort();
        const Field& id = ds.FieldByName(QStringLiteral("id"));
        // The three types the schema creates stay.
        if (!id.IsNull() && id.AsInteger() <= 3) {
            Prompt::current().information(
                LoadStrOfText("Nie możesz usunąć standardowych rodzajów protokołów"));
            DataSet::Abort();
        }
        QString message;
        if (!usedByProtocols(Connection(),
                ProtocolColumns + QStringLiteral(" WHERE prot.type_id = :ID ORDER BY prot.id"), id.Value(),
                LoadStrOfText(
                    "Istnieją protokoły z wykorzystaniem tego rodzaju protokołu!\nLiczba protokołów: "),
                LoadStrOfText(
                    "\n\nAby skasować ten rodzaj protokołu, nie może on występować w żadnym protokole!"),
                &message))
            return;
        Prompt::current().information(message);
        DataSet::Abort();
    };
    // Two conditions must hold before a customer goes: no protocol names it and no object belongs
    // to it. The protocols are checked first, so their message appears when both stand in the way.
    customers_sql->BeforeDelete = [this](DataSet& ds) {
        if (!confirmed(LoadStrOfText("Czy na pewno usunąć zaznaczonego zleceniodawcę?")))
            DataSet::Abort();
        const QVariant id = ds.FieldByName(QStringLiteral("id")).Value();
        QString message;
        if (usedByProtocols(Connection(),
                ProtocolColumns + QStringLiteral(" WHERE prot.customer_id = :ID ORDER BY prot.id"), id,
                LoadStrOfText("Istnieją protokoły z wykorzystaniem tego zleceniodawcy!\nLiczba protokołów: "),
                LoadStrOfText("\n\nAby usunąć zleceniodawcę, usuń wszystkie protokoły z nim związane!"),
                &message)) {
            Prompt::current().ask(Prompt::Icon::Question, message, Prompt::Ok, Prompt::Ok);
            DataSet::Abort();
        }
        QString error;
        const auto objects = SelectValue(Connection(),
            QStringLiteral("SELECT COUNT(*) FROM objects WHERE customer_id = :ID"),
            { { QStringLiteral("ID"), id } }, &error);
        // COUNT(*) gives a row even when nothing matches, so a missing value means the query
        // failed, and the delete is refused instead of assuming zero objects.
        if (!objects) {
            Prompt::current().error(error);
            DataSet::Abort();
        }
        if (objects->toInt() > 0) {
            Prompt::current().ask(Prompt::Icon::Question,
                LoadStrOfText("Dla tego użytkownika są zdefiniowane obiekty!\nLiczba obiektów: %1\nAby "
                              "skasować użytkownika, usuń wszystkie obiekty z nim związane!")
                    .arg(objects->toInt()),
                Prompt::Ok, Prompt::Ok);
            DataSet::Abort();
        }
    };
    objects_sql->BeforeDelete = [this](DataSet& ds) {
        // Bulk deletes skip the question, never the check.
        if (!NoConfirm && !confirmed(LoadStrOfText("Czy na pewno usunąć zaznaczony obiekt?")))
            DataSet::Abort();
        QString message;
        // An object in use cannot be deleted at all. In a bulk delete the message and the
        // cancellation come for each such object.
        if (!usedByProtocols(Connection(),
                ProtocolColumns + QStringLiteral(" WHERE prot.object_id = :ID ORDER BY prot.id"),
                ds.FieldByName(QStringLiteral("id")).Value(),
                LoadStrOfText("Istnieją protokoły z wykorzystaniem tego obiektu!\nLiczba protokołów: "),
                LoadStrOfText("\n\nAby skasować ten obiekt, nie może on występować w żadnym protokole!"),
                &message))
            return;
        Prompt::current().information(message);
        DataSet::Abort();
    };

    // Guards that only ask.
    // The question is read at each delete: the language may change while the database is open.
    auto askFirst = [](QString (*question)()) {
        // The function pointer is captured by value, so the returned handler stays valid after
        // askFirst itself has gone out of scope. The lambdas passed in must capture nothing, or
        // they would not convert to that pointer.
        return [question](DataSet&) {
            if (!confirmed(question()))
                DataSet::Abort();
        };
    };
    decisions_sql->BeforeDelete = askFirst(
        [] { return LoadStrOfText("Czy na pewno usunąć zaznaczoną pozycję z kartoteki uwag i orzeczeń?"); });
    circuts_sql->BeforeDelete
        = askFirst([] { return LoadStrOfText("Czy na pewno usunąć zaznaczony obwód z kartoteki?"); });
    circuts_groups_circuts_sql->BeforeDelete
        = askFirst([] { return LoadStrOfText("Czy na pewno usunąć zaznaczony obwód z grupy?"); });
    acl_sql->BeforeDelete = askFirst([] { return LoadStrOfText("Czy na pewno usunąć zaznaczony rekord?"); });
    notes_sql->BeforeDelete = [this](DataSet&) {
        // In a bulk delete nothing is left to do here, since templates have no usage check.
        if (NoConfirm)
            return;
        if (!confirmed(LoadStrOfText("Czy na pewno usunąć zaznaczony szablon z kartoteki?")))
            DataSet::Abort();
    };
    circuts_groups_sql->BeforeDelete = [this](DataSet&) {
        if (!confirmed(LoadStrOfText("Czy na pewno usunąć zaznaczoną grupę pomiarów?")))
            DataSet::Abort();
        // The group's members go with it, without a question per row.
        SqlDataSet& members = *circuts_groups_circuts_sql;
        // With the members closed there are no rows to walk through, and the group's own delete
        // goes ahead.
        if (!members.Active())
            return;
        // Takes the per-row question off the members until this handler ends. It and Enable
        // restore the state in their destructors, so it comes back even when the loop is left
        // early; the controls are enabled first, then the question returns.
        HandlerDetach<DataSet::Event> quiet(members.BeforeDelete);
        members.DisableControls();
        struct Enable {
            DataSet& ds;
            ~Enable() { ds.EnableControls(); }
        } enable { members };
        // Each delete makes a neighbouring row current, so the loop never moves on by itself:
        // three members take three deletes. The break is needed because a refused delete leaves
        // the dataset non-empty and the loop would run forever.
        members.First();
        while (!members.IsEmpty())
            if (!members.Delete())
                break;
    };
    protections_sql->BeforeDelete = [this](DataSet& ds) {
        if (!confirmed(LoadStrOfText("Czy na pewno usunąć zaznaczone zabezpieczenie?")))
            DataSet::Abort();
        const Field& id = ds.FieldByName(QStringLiteral("id"));
        // A row without an id cannot be matched to its dependent rows, so its delete is refused.
        if (id.IsNull())
            DataSet::Abort();
        if (!Connected())
            return;
        QString error;
        // The dependent rows are deleted before the device, while its id is still at hand in the
        // current row.
        if (!ExecSql(Connection(), QStringLiteral("DELETE FROM protections_ia WHERE protection_id = :ID"),
                { { QStringLiteral("ID"), id.Value() } }, &error))
            Prompt::current().error(error);
    };
}

} // namespace vorlix
