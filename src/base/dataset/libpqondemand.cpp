// libpq, with the Kerberos, LDAP and TLS libraries behind it (some forty),
// is loaded at the first connection to a server instead of at every start:
// most starts open the embedded file only, and loading them all cost each
// start about 9 ms. The functions the server driver calls are defined here
// and go on to libpq's own, found by its soname.

#include "base/dataset/libpqondemand.h"
#include "base/ondemandlibrary.h"

#include <libpq-fe.h>

namespace
{

// The functions the server driver calls.
#define VORLIX_PQ_FUNCTIONS(X)                                                                               \
    X(PQbackendPID)                                                                                          \
    X(PQclear)                                                                                               \
    X(PQcmdStatus) X(PQcmdTuples) X(PQconnectPoll) X(PQconnectStartParams) X(PQconsumeInput)                 \
        X(PQenterPipelineMode) X(PQerrorMessage) X(PQexitPipelineMode) X(PQfinish) X(PQflush) X(PQfmod)      \
            X(PQfname) X(PQfreemem) X(PQfsize) X(PQftype) X(PQgetResult) X(PQgetisnull) X(PQgetlength)       \
                X(PQgetvalue) X(PQisBusy) X(PQnfields) X(PQntuples) X(PQpipelineSync) X(PQresultErrorField)  \
                    X(PQresultErrorMessage) X(PQresultStatus) X(PQsendPrepare) X(PQsendQuery)                \
                        X(PQsendQueryParams) X(PQsendQueryPrepared) X(PQsetnonblocking) X(PQsocket)          \
                            X(PQstatus) X(PQtransactionStatus) X(PQunescapeBytea) X(PQsetErrorVerbosity)     \
                                X(PQconnectionNeedsPassword)

// The list above and the forwarders below go together: each forwarder calls the entry of its own
// name in this table, so a function the driver newly needs takes a line in both.
VORLIX_ON_DEMAND_TABLE(Libpq, libpq, VORLIX_LIBPQ_SONAME, VORLIX_PQ_FUNCTIONS)

} // namespace

namespace vorlix
{

QString LibpqLoadError()
{
    // Meant for the moment after PQconnectStartParams gave nullptr: that alone does not tell a
    // library that could not be loaded from a libpq that had no memory for a connection.
    return libpq().library.LoadError();
}

} // namespace vorlix

// Without libpq no connection is made; everything else is reached only
// through a connection or a result libpq made.
extern "C" {

PGconn* PQconnectStartParams(const char* const* keywords, const char* const* values, int expandDbname)
{
    // The one place that asks whether the library is complete before using the table. If it is
    // not, the caller gets nullptr, the answer libpq itself gives when it cannot allocate a
    // connection, so one null check covers both. The forwarders below do not ask again and must
    // not be called before a connection was made here.
    return libpq().library.Complete() ? libpq().PQconnectStartParams(keywords, values, expandDbname) : nullptr;
}

void PQfinish(PGconn* conn)
{
    // libpq accepts a null connection, and a caller may well pass on the nullptr of a failed
    // start. Answered here, it does not touch a table that may have no functions.
    if (conn)
        libpq().PQfinish(conn);
}

void PQclear(PGresult* res)
{
    // Null is an ordinary argument too, as PQgetResult ends each series of results with it.
    if (res)
        libpq().PQclear(res);
}

// clang-format off
int PQbackendPID(const PGconn* conn) { return libpq().PQbackendPID(conn); }
char* PQcmdStatus(PGresult* res) { return libpq().PQcmdStatus(res); }
// The count comes as text, "3" after an UPDATE of three rows, and is empty for a command that
// counts none. It belongs to the result and goes with PQclear.
char* PQcmdTuples(PGresult* res) { return libpq().PQcmdTuples(res); }
PostgresPollingStatusType PQconnectPoll(PGconn* conn) { return libpq().PQconnectPoll(conn); }
// Takes in what has arrived without waiting for more; PQisBusy then tells whether PQgetResult
// would block.
int PQconsumeInput(PGconn* conn) { return libpq().PQconsumeInput(conn); }
int PQenterPipelineMode(PGconn* conn) { return libpq().PQenterPipelineMode(conn); }
char* PQerrorMessage(const PGconn* conn) { return libpq().PQerrorMessage(conn); }
int PQexitPipelineMode(PGconn* conn) { return libpq().PQexitPipelineMode(conn); }
// 0 means all was sent, 1 that some is still queued and the call has to be repeated, -1 a failure.
int PQflush(PGconn* conn) { return libpq().PQflush(conn); }
int PQfmod(const PGresult* res, int field) { return libpq().PQfmod(res, field); }
char* PQfname(const PGresult* res, int field) { return libpq().PQfname(res, field); }
// For memory libpq allocated and handed over, such as PQunescapeBytea's, so the library is loaded
// by the time there is something to free.
void PQfreemem(void* ptr) { libpq().PQfreemem(ptr); }
int PQfsize(const PGresult* res, int field) { return libpq().PQfsize(res, field); }
Oid PQftype(const PGresult* res, int field) { return libpq().PQftype(res, field); }
// To be called until it gives nullptr, each result before that being cleared with PQclear; a new
// command is refused earlier outside pipeline mode.
PGresult* PQgetResult(PGconn* conn) { return libpq().PQgetResult(conn); }
// PQgetvalue gives an empty string for NULL as well, so only this call tells the two apart.
int PQgetisnull(const PGresult* res, int row, int field) { return libpq().PQgetisnull(res, row, field); }
int PQgetlength(const PGresult* res, int row, int field) { return libpq().PQgetlength(res, row, field); }
char* PQgetvalue(const PGresult* res, int row, int field) { return libpq().PQgetvalue(res, row, field); }
int PQisBusy(PGconn* conn) { return libpq().PQisBusy(conn); }
int PQnfields(const PGresult* res) { return libpq().PQnfields(res); }
int PQntuples(const PGresult* res) { return libpq().PQntuples(res); }
int PQpipelineSync(PGconn* conn) { return libpq().PQpipelineSync(conn); }
char* PQresultErrorField(const PGresult* res, int code) { return libpq().PQresultErrorField(res, code); }
char* PQresultErrorMessage(const PGresult* res) { return libpq().PQresultErrorMessage(res); }
ExecStatusType PQresultStatus(const PGresult* res) { return libpq().PQresultStatus(res); }
int PQsendPrepare(PGconn* conn, const char* name, const char* query, int count, const Oid* types)
{ return libpq().PQsendPrepare(conn, name, query, count, types); }
int PQsendQuery(PGconn* conn, const char* query) { return libpq().PQsendQuery(conn, query); }
int PQsendQueryParams(PGconn* conn, const char* command, int count, const Oid* types, const char* const* values,
    const int* lengths, const int* formats, int resultFormat)
{ return libpq().PQsendQueryParams(conn, command, count, types, values, lengths, formats, resultFormat); }
int PQsendQueryPrepared(PGconn* conn, const char* name, int count, const char* const* values, const int* lengths,
    const int* formats, int resultFormat)
{ return libpq().PQsendQueryPrepared(conn, name, count, values, lengths, formats, resultFormat); }
// Once this is on, a send may leave data queued, and PQflush has to be called until it returns 0.
int PQsetnonblocking(PGconn* conn, int arg) { return libpq().PQsetnonblocking(conn, arg); }
// To be asked anew after each PQconnectPoll, since the socket may change while connecting, for
// instance when the next address is tried.
int PQsocket(const PGconn* conn) { return libpq().PQsocket(conn); }
ConnStatusType PQstatus(const PGconn* conn) { return libpq().PQstatus(conn); }
PGTransactionStatusType PQtransactionStatus(const PGconn* conn) { return libpq().PQtransactionStatus(conn); }
// The bytes may contain zeros, so length is what tells their end; the buffer is the caller's to
// release with PQfreemem.
unsigned char* PQunescapeBytea(const unsigned char* text, size_t* length)
{ return libpq().PQunescapeBytea(text, length); }
PGVerbosity PQsetErrorVerbosity(PGconn* conn, PGVerbosity verbosity) { return libpq().PQsetErrorVerbosity(conn, verbosity); }
int PQconnectionNeedsPassword(const PGconn* conn) { return libpq().PQconnectionNeedsPassword(conn); }
// clang-format on

} // extern "C"
