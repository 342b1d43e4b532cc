#include "reportengine/expression.h"

#include "reportengine/valuetext.h"

#include <QCoreApplication>
#include <QtMath>

namespace vorlix::report
{

struct Expression::Node {
    enum Kind { Literal, Field, Variable, Call, Unary, Binary };
    Kind kind = Literal;
    QVariant value;
    QString name; // dataset, variable, function or operator
    QString qualifier; // field name
    std::vector<std::unique_ptr<Node>> args;
};

namespace
{

    using Node = Expression::Node;

    struct Token {
        enum Kind { End, Number, String, Name, Ref, Op, LParen, RParen, Comma, Dot };
        Kind kind = End;
        QString text;
        QString qualifier; // field of a Ref, empty for a variable reference
        bool hasQualifier = false;
        double number = 0;
    };

    bool isNameStart(QChar c)
    {
        return c.isLetter() || c == QLatin1Char('_');
    }
    bool isNameChar(QChar c)
    {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('#');
    }

    class Lexer
    {
    public:
        explicit Lexer(const QString& s)
            : m_s(s)
        {
        }

        bool next(Token& t, QString& err)
        {
            skipSpace();
            t = Token {};
            if (m_i >= m_s.size())
                return true;
            const QChar c = m_s[m_i];
            if (c.isDigit()) {
                int k = m_i;
                while (k < m_s.size() && (m_s[k].isDigit() || m_s[k] == QLatin1Char('.')))
                    ++k;
                if (k < m_s.size() && (m_s[k] == QLatin1Char('e') || m_s[k] == QLatin1Char('E'))) {
                    int j = k + 1;
                    if (j < m_s.size() && (m_s[j] == QLatin1Char('+') || m_s[j] == QLatin1Char('-')))
                        ++j;
                    if (j < m_s.size() && m_s[j].isDigit()) {
                        while (j < m_s.size() && m_s[j].isDigit())
                            ++j;
                        k = j;
                    }
                }
                bool ok = false;
                t.kind = Token::Number;
                t.number = m_s.mid(m_i, k - m_i).toDouble(&ok);
                t.text = m_s.mid(m_i, k - m_i);
                m_i = k;
                if (!ok) {
                    err = QCoreApplication::translate("vorlix::report::Engine", "niepoprawna liczba %1")
                              .arg(t.text);
                    return false;
                }
                return true;
            }
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                t.kind = Token::String;
                if (!readQuoted(t.text)) {
                    err = QCoreApplication::translate("vorlix::report::Engine", "niezamknięty tekst");
                    return false;
                }
                return true;
            }
            if (isNameStart(c)) {
                int k = m_i;
                while (k < m_s.size() && isNameChar(m_s[k]))
                    ++k;
                t.kind = Token::Name;
                t.text = m_s.mid(m_i, k - m_i);
                m_i = k;
                return true;
            }
            if (c == QLatin1Char('<') && tryRef(t))
                return true;
            static const char* ops[]
                = { "==", "<>", "!=", "<=", ">=", "&&", "||", "<", ">", "=", "+", "-", "*", "/", "!" };
            for (const char* op : ops) {
                const QLatin1String o(op);
                if (QStringView(m_s).mid(m_i).startsWith(o)) {
                    t.kind = Token::Op;
                    t.text = o;
                    m_i += o.size();
                    return true;
                }
            }
            ++m_i;
            switch (c.unicode()) {
            case '(':
                t.kind = Token::LParen;
                return true;
            case ')':
                t.kind = Token::RParen;
                return true;
            case ',':
                t.kind = Token::Comma;
                return true;
            case '.':
                t.kind = Token::Dot;
                return true;
            default:
                err = QCoreApplication::translate("vorlix::report::Engine", "nieoczekiwany znak '%1'").arg(c);
                return false;
            }
        }

        int pos() const { return m_i; }

    private:
        void skipSpace()
        {
            while (m_i < m_s.size() && m_s[m_i].isSpace())
                ++m_i;
        }

        bool readQuoted(QString& out)
        {
            const QChar q = m_s[m_i++];
            out.clear();
            while (m_i < m_s.size()) {
                if (m_s[m_i] == q) {
                    if (m_i + 1 < m_s.size() && m_s[m_i + 1] == q) {
                        out += q;
                        m_i += 2;
                        continue;
                    }
                    ++m_i;
                    return true;
                }
                out += m_s[m_i++];
            }
            return false;
        }

        // <Name>, <ds."field"> or <ds.field>; anything else leaves '<' an operator.
        bool tryRef(Token& t)
        {
            const int start = m_i;
            int k = m_i + 1;
            if (k >= m_s.size() || !isNameStart(m_s[k]))
                return false;
            while (k < m_s.size() && isNameChar(m_s[k]))
                ++k;
            QString name = m_s.mid(m_i + 1, k - m_i - 1);
            QString qualifier;
            bool hasQualifier = false;
            if (k < m_s.size() && m_s[k] == QLatin1Char('.')) {
                ++k;
                hasQualifier = true;
                if (k < m_s.size() && m_s[k] == QLatin1Char('"')) {
                    const int close = m_s.indexOf(QLatin1Char('"'), k + 1);
                    if (close < 0)
                        return false;
                    qualifier = m_s.mid(k + 1, close - k - 1);
                    k = close + 1;
                } else {
                    const int s = k;
                    while (k < m_s.size() && isNameChar(m_s[k]))
                        ++k;
                    qualifier = m_s.mid(s, k - s);
                    if (qualifier.isEmpty())
                        return false;
                }
            }
            if (k >= m_s.size() || m_s[k] != QLatin1Char('>'))
                return false;
            t.kind = Token::Ref;
            t.text = name;
            t.qualifier = qualifier;
            t.hasQualifier = hasQualifier;
            m_i = k + 1;
            Q_UNUSED(start);
            return true;
        }

        const QString& m_s;
        int m_i = 0;
    };

    class Parser
    {
    public:
        explicit Parser(const QString& s)
            : m_lex(s)
        {
        }

        std::unique_ptr<Node> parse(QString& err)
        {
            if (!advance(err))
                return nullptr;
            auto n = parseOr(err);
            if (n && m_tok.kind != Token::End) {
                err = QCoreApplication::translate("vorlix::report::Engine", "nadmiarowy tekst w wyrażeniu");
                return nullptr;
            }
            return n;
        }

    private:
        bool advance(QString& err) { return m_lex.next(m_tok, err); }

        bool isWord(const char* w) const
        {
            return m_tok.kind == Token::Name
                && m_tok.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
        }
        bool isOp(const char* o) const { return m_tok.kind == Token::Op && m_tok.text == QLatin1String(o); }

        static std::unique_ptr<Node> binary(
            const QString& op, std::unique_ptr<Node> a, std::unique_ptr<Node> b)
        {
            auto n = std::make_unique<Node>();
            n->kind = Node::Binary;
            n->name = op;
            n->args.push_back(std::move(a));
            n->args.push_back(std::move(b));
            return n;
        }

        std::unique_ptr<Node> parseOr(QString& err)
        {
            auto left = parseAnd(err);
            while (left && (isOp("||") || isWord("or"))) {
                if (!advance(err))
                    return nullptr;
                auto right = parseAnd(err);
                if (!right)
                    return nullptr;
                left = binary(QStringLiteral("or"), std::move(left), std::move(right));
            }
            return left;
        }

        std::unique_ptr<Node> parseAnd(QString& err)
        {
            auto left = parseNot(err);
            while (left && (isOp("&&") || isWord("and"))) {
                if (!advance(err))
                    return nullptr;
                auto right = parseNot(err);
                if (!right)
                    return nullptr;
                left = binary(QStringLiteral("and"), std::move(left), std::move(right));
            }
            return left;
        }

        std::unique_ptr<Node> parseNot(QString& err)
        {
            if (isWord("not") || isOp("!")) {
                if (!advance(err))
                    return nullptr;
                auto operand = parseNot(err);
                if (!operand)
                    return nullptr;
                auto n = std::make_unique<Node>();
                n->kind = Node::Unary;
                n->name = QStringLiteral("not");
                n->args.push_back(std::move(operand));
                return n;
            }
            return parseCompare(err);
        }

        std::unique_ptr<Node> parseCompare(QString& err)
        {
            auto left = parseAdd(err);
            if (!left)
                return nullptr;
            static const char* ops[] = { "==", "=", "<>", "!=", "<", "<=", ">", ">=" };
            for (const char* op : ops) {
                if (isOp(op)) {
                    QString name = QLatin1String(op);
                    if (name == QLatin1String("="))
                        name = QStringLiteral("==");
                    if (name == QLatin1String("!="))
                        name = QStringLiteral("<>");
                    if (!advance(err))
                        return nullptr;
                    auto right = parseAdd(err);
                    if (!right)
                        return nullptr;
                    return binary(name, std::move(left), std::move(right));
                }
            }
            return left;
        }

        std::unique_ptr<Node> parseAdd(QString& err)
        {
            auto left = parseMul(err);
            while (left && (isOp("+") || isOp("-"))) {
                const QString op = m_tok.text;
                if (!advance(err))
                    return nullptr;
                auto right = parseMul(err);
                if (!right)
                    return nullptr;
                left = binary(op, std::move(left), std::move(right));
            }
            return left;
        }

        std::unique_ptr<Node> parseMul(QString& err)
        {
            auto left = parseUnary(err);
            while (left && (isOp("*") || isOp("/") || isWord("div") || isWord("mod"))) {
                const QString op = m_tok.text.toLower();
                if (!advance(err))
                    return nullptr;
                auto right = parseUnary(err);
                if (!right)
                    return nullptr;
                left = binary(op, std::move(left), std::move(right));
            }
            return left;
        }

        std::unique_ptr<Node> parseUnary(QString& err)
        {
            if (isOp("-") || isOp("+")) {
                const QString op = m_tok.text;
                if (!advance(err))
                    return nullptr;
                auto operand = parseUnary(err);
                if (!operand)
                    return nullptr;
                auto n = std::make_unique<Node>();
                n->kind = Node::Unary;
                n->name = op;
                n->args.push_back(std::move(operand));
                return n;
            }
            return parsePrimary(err);
        }

        std::unique_ptr<Node> parsePrimary(QString& err)
        {
            auto n = std::make_unique<Node>();
            switch (m_tok.kind) {
            case Token::Number:
                n->value = m_tok.number;
                return advance(err) ? std::move(n) : nullptr;
            case Token::String:
                n->value = m_tok.text;
                return advance(err) ? std::move(n) : nullptr;
            case Token::Ref:
                n->kind = m_tok.hasQualifier ? Node::Field : Node::Variable;
                n->name = m_tok.text;
                n->qualifier = m_tok.qualifier;
                return advance(err) ? std::move(n) : nullptr;
            case Token::LParen: {
                if (!advance(err))
                    return nullptr;
                auto inner = parseOr(err);
                if (!inner)
                    return nullptr;
                if (m_tok.kind != Token::RParen) {
                    err = QCoreApplication::translate("vorlix::report::Engine", "brak nawiasu zamykającego");
                    return nullptr;
                }
                return advance(err) ? std::move(inner) : nullptr;
            }
            case Token::Name:
                return parseName(err);
            default:
                err = QCoreApplication::translate("vorlix::report::Engine", "niepełne wyrażenie");
                return nullptr;
            }
        }

        // Name, dataset."field", Engine.Function(...), Function(...).
        std::unique_ptr<Node> parseName(QString& err)
        {
            auto n = std::make_unique<Node>();
            QString name = m_tok.text;
            if (!advance(err))
                return nullptr;
            while (m_tok.kind == Token::Dot) {
                if (!advance(err))
                    return nullptr;
                if (m_tok.kind == Token::String) {
                    n->kind = Node::Field;
                    n->name = name;
                    n->qualifier = m_tok.text;
                    return advance(err) ? std::move(n) : nullptr;
                }
                if (m_tok.kind != Token::Name) {
                    err = QCoreApplication::translate("vorlix::report::Engine", "oczekiwano nazwy po kropce");
                    return nullptr;
                }
                name += QLatin1Char('.') + m_tok.text;
                if (!advance(err))
                    return nullptr;
            }
            if (m_tok.kind == Token::LParen) {
                n->kind = Node::Call;
                n->name = name;
                if (!advance(err))
                    return nullptr;
                if (m_tok.kind != Token::RParen) {
                    for (;;) {
                        auto arg = parseOr(err);
                        if (!arg)
                            return nullptr;
                        n->args.push_back(std::move(arg));
                        if (m_tok.kind == Token::Comma) {
                            if (!advance(err))
                                return nullptr;
                            continue;
                        }
                        break;
                    }
                    if (m_tok.kind != Token::RParen) {
                        err = QCoreApplication::translate(
                            "vorlix::report::Engine", "brak nawiasu zamykającego");
                        return nullptr;
                    }
                }
                return advance(err) ? std::move(n) : nullptr;
            }
            const int dot = name.indexOf(QLatin1Char('.'));
            if (dot > 0) {
                n->kind = Node::Field;
                n->name = name.left(dot);
                n->qualifier = name.mid(dot + 1);
            } else {
                n->kind = Node::Variable;
                n->name = name;
            }
            return n;
        }

        Lexer m_lex;
        Token m_tok;
    };

    bool isText(const QVariant& v)
    {
        return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QChar;
    }
    bool isNull(const QVariant& v)
    {
        return !v.isValid() || v.isNull();
    }

    int compareValues(const QVariant& a, const QVariant& b, const QLocale& loc)
    {
        if (isDateTime(a) && isDateTime(b)) {
            const QDateTime x = valueToDateTime(a), y = valueToDateTime(b);
            return x < y ? -1 : (x == y ? 0 : 1);
        }
        bool numeric = (isNumeric(a) || isNull(a)) && (isNumeric(b) || isNull(b));
        if (!numeric && (isNumeric(a) || isNumeric(b))) {
            bool ok1 = false, ok2 = false;
            valueToNumber(a, &ok1);
            valueToNumber(b, &ok2);
            numeric = ok1 && ok2;
        }
        if (numeric) {
            const double x = valueToNumber(a), y = valueToNumber(b);
            return x < y ? -1 : (x == y ? 0 : 1);
        }
        return QString::compare(valueToText(a, loc), valueToText(b, loc));
    }

    QVariant arithmetic(const QString& op, const QVariant& a, const QVariant& b, const QLocale& loc)
    {
        if (op == QLatin1String("+") && (isText(a) || isText(b)))
            return valueToText(a, loc) + valueToText(b, loc);
        const double x = valueToNumber(a), y = valueToNumber(b);
        if (op == QLatin1String("+"))
            return x + y;
        if (op == QLatin1String("-"))
            return x - y;
        if (op == QLatin1String("*"))
            return x * y;
        // Division by zero gives 0, as the templates expect of the engine.
        if (op == QLatin1String("/"))
            return y == 0 ? 0.0 : x / y;
        const qlonglong ix = qlonglong(x), iy = qlonglong(y);
        if (iy == 0)
            return 0.0;
        return op == QLatin1String("div") ? double(ix / iy) : double(ix % iy);
    }

    QVariant builtin(const QString& name, const QVariantList& a, const ExpressionContext& ctx, bool* known)
    {
        *known = true;
        const QLocale loc = ctx.locale();
        const QString n = name.toLower();
        auto arg = [&](int i) { return i < a.size() ? a[i] : QVariant(); };
        if (n == QLatin1String("vartostr"))
            return valueToText(arg(0), loc);
        if (n == QLatin1String("chr"))
            return QString(QChar(char16_t(valueToNumber(arg(0)))));
        if (n == QLatin1String("length"))
            return qlonglong(valueToText(arg(0), loc).size());
        if (n == QLatin1String("formatdatetime"))
            return formatDateTime(valueToText(arg(0), loc), valueToDateTime(arg(1)), ctx.textLocale());
        if (n == QLatin1String("copy"))
            return valueToText(arg(0), loc).mid(int(valueToNumber(arg(1))) - 1, int(valueToNumber(arg(2))));
        if (n == QLatin1String("pos"))
            return qlonglong(valueToText(arg(1), loc).indexOf(valueToText(arg(0), loc)) + 1);
        if (n == QLatin1String("trim"))
            return valueToText(arg(0), loc).trimmed();
        if (n == QLatin1String("uppercase"))
            return valueToText(arg(0), loc).toUpper();
        if (n == QLatin1String("lowercase"))
            return valueToText(arg(0), loc).toLower();
        if (n == QLatin1String("inttostr"))
            return QString::number(qlonglong(valueToNumber(arg(0))));
        if (n == QLatin1String("floattostr"))
            return numberToText(valueToNumber(arg(0)), loc);
        *known = false;
        return {};
    }

    QVariant eval(const Node& n, ExpressionContext& ctx)
    {
        switch (n.kind) {
        case Node::Literal:
            return n.value;
        case Node::Field:
            return ctx.field(n.name, n.qualifier);
        case Node::Variable:
            return ctx.variable(n.name);
        case Node::Unary: {
            const QVariant v = eval(*n.args[0], ctx);
            if (n.name == QLatin1String("not"))
                return !isTrue(v);
            if (n.name == QLatin1String("-"))
                return -valueToNumber(v);
            return valueToNumber(v);
        }
        case Node::Binary: {
            if (n.name == QLatin1String("and"))
                return isTrue(eval(*n.args[0], ctx)) && isTrue(eval(*n.args[1], ctx));
            if (n.name == QLatin1String("or"))
                return isTrue(eval(*n.args[0], ctx)) || isTrue(eval(*n.args[1], ctx));
            const QVariant a = eval(*n.args[0], ctx);
            const QVariant b = eval(*n.args[1], ctx);
            const QString& op = n.name;
            if (op == QLatin1String("=="))
                return compareValues(a, b, ctx.locale()) == 0;
            if (op == QLatin1String("<>"))
                return compareValues(a, b, ctx.locale()) != 0;
            if (op == QLatin1String("<"))
                return compareValues(a, b, ctx.locale()) < 0;
            if (op == QLatin1String("<="))
                return compareValues(a, b, ctx.locale()) <= 0;
            if (op == QLatin1String(">"))
                return compareValues(a, b, ctx.locale()) > 0;
            if (op == QLatin1String(">="))
                return compareValues(a, b, ctx.locale()) >= 0;
            return arithmetic(op, a, b, ctx.locale());
        }
        case Node::Call: {
            QString name = n.name;
            if (name.startsWith(QLatin1String("Engine."), Qt::CaseInsensitive))
                name = name.mid(7);
            if (name.compare(QLatin1String("IIF"), Qt::CaseInsensitive) == 0) {
                if (n.args.size() != 3) {
                    ctx.error(QCoreApplication::translate(
                        "vorlix::report::Engine", "IIF wymaga trzech argumentów"));
                    return {};
                }
                return isTrue(eval(*n.args[0], ctx)) ? eval(*n.args[1], ctx) : eval(*n.args[2], ctx);
            }
            QVariantList args;
            args.reserve(int(n.args.size()));
            for (const auto& a : n.args)
                args.append(eval(*a, ctx));
            if (auto hosted = ctx.callFunction(name, args))
                return *hosted;
            bool known = false;
            QVariant v = builtin(name, args, ctx, &known);
            if (!known)
                ctx.error(QCoreApplication::translate("vorlix::report::Engine", "Nieznana funkcja: %1")
                              .arg(n.name));
            return v;
        }
        }
        return {};
    }

} // namespace

bool isTrue(const QVariant& v)
{
    if (isNull(v))
        return false;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (isNumeric(v))
        return v.toDouble() != 0;
    if (isText(v)) {
        const QString s = v.toString();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const double d = valueToNumber(v, &ok);
        return ok && d != 0;
    }
    return false;
}

Expression::~Expression() = default;

std::shared_ptr<const Expression> Expression::parse(const QString& text, QString* error)
{
    Parser p(text);
    QString err;
    auto root = p.parse(err);
    if (!root) {
        if (error)
            *error = err;
        return nullptr;
    }
    std::shared_ptr<Expression> e(new Expression);
    e->m_root = std::move(root);
    return e;
}

QVariant Expression::evaluate(ExpressionContext& context) const
{
    return eval(*m_root, context);
}

bool Expression::soleField(QString* dataset, QString* field) const
{
    if (m_root->kind != Node::Field)
        return false;
    *dataset = m_root->name;
    *field = m_root->qualifier;
    return true;
}

std::vector<BracketSpan> bracketSpans(const QString& text)
{
    std::vector<BracketSpan> spans;
    const int n = text.size();
    int i = 0;
    while (i < n) {
        if (text[i] != QLatin1Char('[')) {
            ++i;
            continue;
        }
        int depth = 0;
        int k = i;
        QChar quote;
        for (; k < n; ++k) {
            const QChar c = text[k];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                continue;
            }
            if (c == QLatin1Char('"'))
                quote = c;
            else if (c == QLatin1Char('['))
                ++depth;
            else if (c == QLatin1Char(']') && --depth == 0)
                break;
        }
        if (k >= n) // no closing bracket: the rest is plain text
            break;
        spans.push_back({ i, k - i + 1 });
        i = k + 1;
    }
    return spans;
}

QList<TextPart> splitBracketed(const QString& text)
{
    QList<TextPart> parts;
    int pos = 0;
    for (const BracketSpan& s : bracketSpans(text)) {
        if (s.start > pos)
            parts.append({ false, text.mid(pos, s.start - pos) });
        parts.append({ true, text.mid(s.start + 1, s.length - 2) });
        pos = s.start + s.length;
    }
    if (pos < text.size())
        parts.append({ false, text.mid(pos) });
    return parts;
}

} // namespace vorlix::report
