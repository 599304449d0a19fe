#pragma once

#include <QHash>
#include <QString>
#include <QVariantList>

#include <functional>
#include <initializer_list>
#include <tuple>
#include <type_traits>
#include <utility>

// The methods a window offers to CommandTarget::runCommand, one line each:
//
//     bool frmBookAcct::runCommand(const QString& name, const QVariantList& args)
//     {
//         static const CommandMethods<frmBookAcct> methods{
//             {"PriceList", &frmBookAcct::PriceList},
//             {"DayBook", &frmBookAcct::DayBook},
//         };
//         return methods.run(*this, name, args);
//     }
//
// Each argument is converted to the type of the method's parameter (QVariant::value); a
// parameter the caller leaves out gets the type's empty value. Parameters taken by reference
// get a copy, so the caller's table is never changed. A method's result is dropped.
template <typename Form>
class CommandMethods final {
public:
    struct Entry {
        template <typename R, typename... A>
        Entry(const char* name, R (Form::*method)(A...))
            : name(QString::fromUtf8(name)), invoke([method](Form& form, const QVariantList& args) {
                  call(form, method, args, std::index_sequence_for<A...>{});
              })
        {
        }

        QString name;
        std::function<void(Form&, const QVariantList&)> invoke;
    };

    CommandMethods(std::initializer_list<Entry> entries)
    {
        for (const Entry& e : entries)
            m_methods.insert(e.name.toLower(), e.invoke);
    }

    // False when the form has no method of that name (in any case).
    bool run(Form& form, const QString& name, const QVariantList& args) const
    {
        const auto it = m_methods.constFind(name.toLower());
        if (it == m_methods.constEnd())
            return false;
        it.value()(form, args);
        return true;
    }

private:
    template <typename R, typename... A, std::size_t... I>
    static void call(Form& form, R (Form::*method)(A...), const QVariantList& args, std::index_sequence<I...>)
    {
        (void)args;
        std::tuple<std::decay_t<A>...> values{args.value(static_cast<qsizetype>(I)).template value<std::decay_t<A>>()...};
        (void)values;
        (form.*method)(std::get<I>(values)...);
    }

    QHash<QString, std::function<void(Form&, const QVariantList&)>> m_methods;
};
