#pragma once
// What the connection loop asks of the database dialog. Until the form
// exists, the loop asks its questions through the prompt interface.

#include <QString>

namespace vorlix
{

struct DBOpenChoice {
    enum Result { Connect = 1000, SaveCopy = 1001, Create = 1002, Closed = 2, Close = 3 };
    int result = Closed;
    int connectionType = 0; // 0 database file, 1 server
    QString file;
    QString server;
    QString catalog;
    QString user;
    QString password;
    QString copyFileName; // for SaveCopy
};

class DBOpenDialog
{
public:
    virtual ~DBOpenDialog() = default;
    // Shows `shown` (taken from the settings) and returns the user's choice.
    virtual DBOpenChoice Execute(const DBOpenChoice& shown) = 0;
};

// The dialog as questions of the current prompt.
class PromptDBOpenDialog : public DBOpenDialog
{
public:
    DBOpenChoice Execute(const DBOpenChoice& shown) override;
};

} // namespace vorlix
