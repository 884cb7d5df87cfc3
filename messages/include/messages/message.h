#pragma once
// A message of the core: an id and its arguments, never a finished sentence. English comes from
// EnglishText (swatchcraft-cli prints it as it is); the window translates the same message by its
// id (app/core_texts.h). The ids and their English are in message_list.def.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The list is included through a name: lupdate follows a plain include, and does not read a list
// for texts again once met inside the enum below. Qt's moc, which expands no such name, skips the
// lists (it needs nothing of this header).
#define SWATCHCRAFT_MESSAGE_LIST "messages/message_list.def"

namespace swatchcraft {

enum class MessageId : std::uint16_t {
#ifndef Q_MOC_RUN
#define SWATCHCRAFT_MESSAGE(id, english) id,
#include SWATCHCRAFT_MESSAGE_LIST
#undef SWATCHCRAFT_MESSAGE
#endif
};

// The text an id stands for, with %1 … %9 where its arguments go. lupdate reads it as
// QT_TRANSLATE_NOOP (app/CMakeLists.txt names the alias); here it is the English alone.
#define SWATCHCRAFT_TEXT(context, english) english

#ifndef Q_MOC_RUN
inline constexpr const char* MessageEnglish[] = {
#define SWATCHCRAFT_MESSAGE(id, english) english,
#include SWATCHCRAFT_MESSAGE_LIST
#undef SWATCHCRAFT_MESSAGE
};

inline constexpr const char* MessageIdNames[] = {
#define SWATCHCRAFT_MESSAGE(id, english) #id,
#include SWATCHCRAFT_MESSAGE_LIST
#undef SWATCHCRAFT_MESSAGE
};
#endif

#undef SWATCHCRAFT_TEXT

inline constexpr std::size_t MessageIdCount = std::size(MessageEnglish);

// The translation context of every message text (the first argument of SWATCHCRAFT_TEXT).
inline constexpr const char* MessageContext = "swatchcraft::CoreText";

constexpr const char* EnglishOf(MessageId id) { return MessageEnglish[static_cast<std::size_t>(id)]; }
constexpr const char* IdName(MessageId id) { return MessageIdNames[static_cast<std::size_t>(id)]; }

struct Message;

// Several messages shown one after the other, `Between` between two of them.
struct MessageList {
  std::vector<Message> Parts;
  std::string Between;
};

// One argument: a text shown as it is (a file name, the system's words), a number, a message of
// its own (translated in turn) or a list of them.
struct MessageArg {
  enum class Kind : std::uint8_t { Text, Number, Message, List };
  Kind What = Kind::Text;
  std::string Text;            // Text; for List, what goes between the parts
  std::int64_t Number = 0;     // Number
  std::vector<Message> Parts;  // Message: one; List: every part

  friend bool operator==(const MessageArg&, const MessageArg&) = default;
};

struct Message {
  MessageId Id{};
  std::vector<MessageArg> Args;

  friend bool operator==(const Message&, const Message&) = default;
};

namespace message_detail {

inline MessageArg ArgOf(Message message) {
  MessageArg arg;
  arg.What = MessageArg::Kind::Message;
  arg.Parts.push_back(std::move(message));
  return arg;
}
inline MessageArg ArgOf(MessageList list) {
  MessageArg arg;
  arg.What = MessageArg::Kind::List;
  arg.Text = std::move(list.Between);
  arg.Parts = std::move(list.Parts);
  return arg;
}
inline MessageArg ArgOf(MessageId id) { return ArgOf(Message{id, {}}); }
template <std::integral N>
requires(!std::same_as<N, bool> && !std::same_as<N, char>) MessageArg ArgOf(N number) {
  MessageArg arg;
  arg.What = MessageArg::Kind::Number;
  arg.Number = static_cast<std::int64_t>(number);
  return arg;
}
template <class T>
requires std::convertible_to<T, std::string_view> MessageArg ArgOf(const T& text) {
  MessageArg arg;
  arg.Text = std::string(std::string_view(text));
  return arg;
}

}  // namespace message_detail

// Say(MessageId::CannotReadAs, file, MessageId::GimpPalette, reason): arguments in the order of
// %1, %2, …; a MessageId alone is a message without arguments.
template <class... Parts>
Message Say(MessageId id, Parts&&... parts) {
  Message message{id, {}};
  message.Args.reserve(sizeof...(Parts));
  (message.Args.push_back(message_detail::ArgOf(std::forward<Parts>(parts))), ...);
  return message;
}

// `text` with %1 … %9 replaced by the matching part (a % not followed by the number of a part
// stays). Each part goes in once, as it is: a part holding "%2" is not filled in again.
inline std::string FillIn(std::string_view text, const std::vector<std::string>& parts) {
  std::string filled;
  filled.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const auto k = static_cast<std::size_t>(text[i + 1] - '1');
      if (k < parts.size()) {
        filled += parts[k];
        ++i;
        continue;
      }
    }
    filled += text[i];
  }
  return filled;
}

// The message with each id's text given by `textOf` (MessageId to a UTF-8 string with %1 … %9),
// its arguments filled in: texts as they are, numbers in decimal digits, messages rendered the
// same way in turn, a list's parts with its text between them. The one place a message becomes
// a sentence, in English or, through the window's translations, in another language.
template <class TextOf>
std::string RenderMessage(const Message& message, const TextOf& textOf) {
  std::vector<std::string> parts;
  parts.reserve(message.Args.size());
  for (const MessageArg& arg : message.Args) {
    std::string& part = parts.emplace_back();
    switch (arg.What) {
      case MessageArg::Kind::Text:
        part = arg.Text;
        break;
      case MessageArg::Kind::Number:
        part = std::to_string(arg.Number);
        break;
      case MessageArg::Kind::Message:
      case MessageArg::Kind::List:
        for (std::size_t k = 0; k < arg.Parts.size(); ++k) {
          if (k > 0) part += arg.Text;
          part += RenderMessage(arg.Parts[k], textOf);
        }
        break;
    }
  }
  return FillIn(textOf(message.Id), parts);
}

// The message in English, as swatchcraft-cli prints it.
inline std::string EnglishText(const Message& message) {
  return RenderMessage(message, [](MessageId id) { return std::string_view(EnglishOf(id)); });
}

}  // namespace swatchcraft
