// Json: fills plain structs from JSON text by field name, and writes them back as text.
// Provides: readJson() and writeJson() for structs that list their fields once with
// WA_JSON_FIELDS, and for bool, integers, floats, std::string and std::vector of these.
// Absent fields (and fields holding null) keep the value they had, so a fresh struct keeps
// its defaults; members the struct does not list are ignored. Malformed text, a value of
// the wrong type, a number that does not fit its field, or nesting deeper than
// kMaxJsonDepth make readJson return false with a message and leave the struct untouched.
// No exception leaves these functions.
// Does not: keep a document around, read enums or maps, or write comments.
// Depends on: nlohmann-json (3.11).
//
// Usage:
//   struct Row { int id = 0; std::string namePlayer; int value = 0; bool player = false; };
//   WA_JSON_FIELDS(Row, id, namePlayer, value, player)   // at namespace scope, beside Row
//   struct Table { std::vector<Row> playerList; };
//   WA_JSON_FIELDS(Table, playerList)
//
//   Table table;
//   std::string error;
//   if (!wa::readJson(text, table, &error)) log.warning("leaderboard: {}", error);
//   std::string saved = wa::writeJson(table);
//
// nlohmann's own NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT is not used: it narrows a
// number that does not fit its field silently (undefined for a float into an int).
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace wa {

// Deeper documents are refused; the game's own files nest three levels.
inline constexpr int kMaxJsonDepth = 64;

namespace json_detail {

using Json = nlohmann::json;

// Parses text; on failure returns false and fills `error`. Never throws.
bool parse(std::string_view text, Json& out, std::string& error);
// Compact text; invalid UTF-8 in strings is replaced, never thrown.
std::string dump(const Json& value);

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

// Set by WA_JSON_FIELDS: calls visit(name, member) for every listed member.
template <class T>
concept HasFields = requires(T& t) {
    waJsonFields(t, [](const char*, auto&) {});
};

struct Reader {
    std::string path; // where in the document, for messages: "playerList[2].value"
    std::string error;

    bool fail(std::string_view what) {
        error = path.empty() ? std::string(what) : path + ": " + std::string(what);
        return false;
    }

    template <class T> bool read(const Json& j, T& out) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return fail("expected true or false");
            out = j.get<bool>();
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            return readInteger(j, out);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number()) return fail("expected a number");
            const double d = j.get<double>();
            if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<T>::max()))
                return fail("number out of range");
            out = static_cast<T>(d);
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) return fail("expected a string");
            out = j.get_ref<const std::string&>();
            return true;
        } else if constexpr (IsVector<T>::value) {
            if (!j.is_array()) return fail("expected an array");
            T items;
            items.reserve(j.size());
            const std::size_t mark = path.size();
            for (std::size_t i = 0; i < j.size(); ++i) {
                path += '[' + std::to_string(i) + ']';
                typename T::value_type item{};
                if (!read(j[i], item)) return false;
                items.push_back(std::move(item));
                path.resize(mark);
            }
            out = std::move(items);
            return true;
        } else {
            static_assert(HasFields<T>, "list the struct's fields with WA_JSON_FIELDS");
            if (!j.is_object()) return fail("expected an object");
            bool ok = true;
            waJsonFields(out, [&](const char* name, auto& member) {
                if (!ok) return;
                const auto it = j.find(name);
                if (it == j.end() || it->is_null()) return;
                const std::size_t mark = path.size();
                if (!path.empty()) path += '.';
                path += name;
                ok = read(*it, member);
                if (ok) path.resize(mark);
            });
            return ok;
        }
    }

    template <class T> bool readInteger(const Json& j, T& out) {
        if (!j.is_number_integer()) return fail("expected an integer");
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::make_unsigned_t<T>>(std::numeric_limits<T>::max()))
                return fail("number out of range");
            out = static_cast<T>(v);
        } else {
            const auto v = j.get<std::int64_t>();
            if (!std::in_range<T>(v)) return fail("number out of range");
            out = static_cast<T>(v);
        }
        return true;
    }
};

template <class T> Json toJson(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& item : value)
            array.push_back(toJson(item));
        return array;
    } else {
        static_assert(HasFields<T>, "list the struct's fields with WA_JSON_FIELDS");
        Json object = Json::object();
        waJsonFields(value,
                     [&](const char* name, const auto& member) { object[name] = toJson(member); });
        return object;
    }
}

} // namespace json_detail

// Fills `out` from `text`; see the header comment. `error` (optional) gets the reason.
template <class T> bool readJson(std::string_view text, T& out, std::string* error = nullptr) {
    std::string message;
    try {
        json_detail::Json document;
        if (json_detail::parse(text, document, message)) {
            json_detail::Reader reader;
            T result = out;
            if (reader.read(document, result)) {
                out = std::move(result);
                return true;
            }
            message = std::move(reader.error);
        }
    } catch (const std::exception& e) {
        message = e.what();
    }
    if (error) *error = std::move(message);
    return false;
}

template <class T> std::string writeJson(const T& value) {
    return json_detail::dump(json_detail::toJson(value));
}

} // namespace wa

#define WA_JSON_FIELD_VISIT(member) waJsonVisit(#member, waJsonValue.member);

// Lists the members of Type that the JSON reader and writer know, by their own names.
#define WA_JSON_FIELDS(Type, ...)                                                                  \
    template <class WaJsonVisit>                                                                   \
    inline void waJsonFields(Type& waJsonValue, WaJsonVisit&& waJsonVisit) {                       \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WA_JSON_FIELD_VISIT, __VA_ARGS__))                \
    }                                                                                              \
    template <class WaJsonVisit>                                                                   \
    inline void waJsonFields(const Type& waJsonValue, WaJsonVisit&& waJsonVisit) {                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WA_JSON_FIELD_VISIT, __VA_ARGS__))                \
    }
