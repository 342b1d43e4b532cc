#pragma once
// The report's expression language: a closed grammar with no access to
// files, processes or scripts. Field references <ds."field"> or ds."field",
// variables <Name> or Name (Page#, TotalPages# ...), literals, the operators
// of the templates (== = <> != < <= > >= && || and or not + - * /) and
// function calls; every name is resolved through the context.

#include <QList>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

namespace vorlix::report
{

class ExpressionContext
{
public:
    virtual ~ExpressionContext() = default;
    virtual QVariant field(const QString& dataset, const QString& field) = 0;
    virtual QVariant variable(const QString& name) = 0;
    // Functions of the host and of the engine; nullopt when the name is unknown.
    virtual std::optional<QVariant> callFunction(const QString& name, const QVariantList& args) = 0;
    virtual QLocale locale() const = 0;
    // The language of month and day names; numbers keep locale().
    virtual QLocale textLocale() const { return locale(); }
    virtual void error(const QString& message) = 0;
};

class Expression
{
public:
    struct Node;

    // Null with *error set when the text is not an expression of the grammar.
    static std::shared_ptr<const Expression> parse(const QString& text, QString* error = nullptr);
    QVariant evaluate(ExpressionContext& context) const;
    // An expression that is one field alone: its dataset and field as
    // written, else false (nothing is set).
    bool soleField(QString* dataset, QString* field) const;
    ~Expression();

private:
    Expression() = default;
    std::unique_ptr<Node> m_root;
};

// Literal text and bracketed expressions of a memo, in order.
struct TextPart {
    bool expression = false;
    QString text;
};
QList<TextPart> splitBracketed(const QString& text);
// Where the bracketed expressions stand: start of '[' and length up to ']' inclusive.
struct BracketSpan {
    int start = 0;
    int length = 0;
};
std::vector<BracketSpan> bracketSpans(const QString& text);

bool isTrue(const QVariant& v);

} // namespace vorlix::report
