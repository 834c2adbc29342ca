/*
 * Answers the command lines that end without a duel: help, version and usage errors.
 * AnswerCommandLine chooses by the action and writes the program's own words through a
 * destination's `text` stream, but paths and arguments through `system`, since the two can need
 * different conversion. Help and version go to `out` and end in Finish, which flushes and turns a
 * failed write into the output-failure status. A usage error goes to `err` as a prefix, the
 * matching row of a table and a pointer to the help. The dialogue and batch actions write nothing
 * here and yield 0.
 */
#include "terminal/command_line.h"

#include <ostream>
#include <string>

#include "terminal/exit_status.h"
#include "terminal/guide.h"
#include "text/text.h"

namespace duelcalc {
namespace {

// The literals join into one before `_text` applies, so a piece without "\n" runs on into the
// next: the echo example is split in two here but prints as one command. The closing blank line
// sets off what WriteWhereFilesAre adds. Percentages, option names and exit statuses are plain
// text here, so a change to any of them in the code has to be carried over by hand.
constexpr Text kUsage =
    "Использование: duelcalc [--encoding=cp1251|utf-8]\n"
    "               duelcalc --explain [--encoding=cp1251|utf-8]\n"
    "               duelcalc --batch [--best | --safest [--changes=K]] [--explain]\n"
    "               duelcalc --help | --version\n"
    "\n"
    "Без параметров duelcalc ведет диалог: спрашивает характеристики и снаряжение\n"
    "обоих бойцов и печатает вероятность победы. Ответы, целые числа, читаются со\n"
    "стандартного ввода: с клавиатуры, из файла (duelcalc < ответы.txt) или из канала.\n"
    "\n"
    "С --batch каждая строка ввода - один поединок в формате ссылки калькулятора:\n"
    "\"v1/\", 15 чисел своего бойца через запятую, \"/\" и 15 чисел врага: сила,\n"
    "ловкость, интуиция, выносливость, победы, поражения и номера оружия, брони,\n"
    "шлема, щита, сапог, перчаток, кольца, амулета и серег из меню (оружие и броня:\n"
    "0 - нет). Ссылка годится целиком: считается то, что после первого \"#\".\n"
    "На каждую строку выводится строка с процентом победы, а на неверную - пустая\n"
    "строка и причина в стандартном потоке ошибок: номер строки, номер знака (байта,\n"
    "считая с 1), на котором ошибка, и что не так. Пропускаются пустые строки,\n"
    "строки только из пробелов и табуляций и строки, которые начинаются с \"#\",\n"
    "а за ним пробел, табуляция или конец строки. Метка порядка байтов UTF-8 в\n"
    "начале ввода не считается. Пример, 52:\n"
    "  echo v1/20,15,12,18,30,10,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11 | "
    "duelcalc --batch\n"
    "\n"
    "С --batch --best на каждую верную строку выводится вероятность победы с лучшим\n"
    "комплектом своего бойца против того же врага, пробел и код поединка с этим\n"
    "комплектом. Лучший комплект - девять вещей своего бойца, с которыми вероятность\n"
    "выше всего, а из таких - с наименьшим числом замен. Пример, 56 и код:\n"
    "  56 v1/20,15,12,18,30,10,28,20,10,6,3,8,7,8,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11\n"
    "С --changes=K - не больше K замен (K от 0 до 9): в примере 2 замены дают 54%,\n"
    "5 замен - 56%.\n"
    "\n"
    "С --batch --safest выводится наименьшая вероятность против любых вещей врага с\n"
    "надежным комплектом своего бойца, пробел и код поединка с ним. Надежный\n"
    "комплект - тот, у которого эта наименьшая вероятность выше всего. В примере\n"
    "надетый комплект дает не меньше 35%, надежный (6 замен) - не меньше 50%:\n"
    "  50 v1/20,15,12,18,30,10,28,20,10,6,3,7,7,8,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11\n"
    "\n"
    "После кода врага может стоять \"/\" и свои вещи: до девяти групп через \";\",\n"
    "по одной на меню (оружие, броня, шлем, щит, сапоги, перчатки, кольцо, амулет,\n"
    "серьги), номера через запятую. Надетая вещь и \"нет\" есть всегда. Поиск\n"
    "своего комплекта берет только свои вещи.\n"
    "\n"
    "Параметры:\n"
    "  --encoding=cp1251  писать тексты в кодировке Windows-1251;\n"
    "  --encoding=utf-8   писать тексты в UTF-8.\n"
    "                     Без этого параметра диалог идет в UTF-8 на терминал с\n"
    "                     локалью в UTF-8, а в файл, в канал, на другой терминал\n"
    "                     и в консоль Windows - в Windows-1251. Справка и\n"
    "                     сообщения идут в UTF-8, если локаль в UTF-8, а иначе\n"
    "                     и в Windows - в Windows-1251.\n"
    "  --explain          после результата показать, откуда он: прибавки к очкам\n"
    "                     от снаряжения и сравнения бойцов, итоги, отношение очков\n"
    "                     и его полосу, а последней строкой - код поединка для\n"
    "                     страницы, \"КОД ПОЕДИНКА: v1/...\"; с --batch - объект\n"
    "                     JSON в UTF-8 на строку с ключами probability, decision,\n"
    "                     quotient, band, user, enemy (items, score, additions:\n"
    "                     source, name, amount) и последним code, код поединка;\n"
    "                     с --batch --best - такой объект поединка с лучшим\n"
    "                     комплектом, и только он;\n"
    "  --batch            считать поединки по строке, как сказано выше;\n"
    "  --best             с --batch: лучший комплект своего бойца, как сказано выше;\n"
    "  --safest           с --batch: надежный комплект, как сказано выше;\n"
    "  --changes=K        с --best или --safest: не больше K замен, K от 0 до 9;\n"
    "  --help             показать эту справку;\n"
    "  --version          показать название и версию программы.\n"
    "\n"
    "Коды возврата:\n"
    "  0   показана вероятность победы (с --batch: каждая), справка или версия;\n"
    "  1   ввод закончился раньше, чем появился результат, или не читается;\n"
    "  2   текст не удалось вывести: вывод закрыт или переполнен (без сообщения,\n"
    "      если читающая программа уже закрыла канал, как head);\n"
    "  64  неверная командная строка;\n"
    "  65  с --batch: была строка, которая не задает поединок.\n"
    "\n"_text;

// The labels end in a space because the path after them is a separate write to another stream.
constexpr Text kPageLabel = "Веб-страница с калькулятором: "_text;
constexpr Text kReadmeLabel = "Подробнее: "_text;
constexpr Text kReadmeBesideTheProgram = "Readme.txt рядом с программой."_text;

// DUELCALC_VERSION must be a macro that expands to a string literal, as it is joined to its
// neighbours at compile time.
constexpr Text kVersion = "duelcalc " DUELCALC_VERSION "\n"_text;

constexpr Text kProgram = "duelcalc: "_text;
/// What a usage error says: the words before the argument at fault, shown as it came, and after
/// it; a fault with no argument of its own names its option in its words.
struct UsageMessage {
  Options::Fault fault;
  // Opens the quotation mark that `after` closes when the argument is shown between them.
  Text before;
  // False where the sentence is whole in `before`; those rows leave `after` empty.
  bool names_argument;
  Text after;
};
// Searched by fault, so the order of rows does not matter, but two rows for one fault would both
// be written. No row ends in a full stop, because kSeeHelp starts with one: "--bogus" gives
// "duelcalc: непонятный параметр «--bogus». Справка: duelcalc --help".
constexpr UsageMessage kUsageMessages[] = {
    {Options::Fault::kUnknownArgument, "непонятный параметр «"_text, true, "»"_text},
    {Options::Fault::kUnknownEncoding, "неизвестная кодировка «"_text, true,
     "»: можно cp1251 или utf-8"_text},
    {Options::Fault::kNoEncoding, "после «--encoding» нужна кодировка: cp1251 или utf-8"_text,
     false, ""_text},
    {Options::Fault::kBestWithoutBatch, "параметр «--best» работает только вместе с «--batch»"_text,
     false, ""_text},
    {Options::Fault::kSafestWithoutBatch,
     "параметр «--safest» работает только вместе с «--batch»"_text, false, ""_text},
    {Options::Fault::kBestWithSafest, "параметры «--best» и «--safest» не работают вместе"_text,
     false, ""_text},
    {Options::Fault::kChangesWithoutSearch,
     "параметр «--changes» работает только вместе с «--best» или «--safest»"_text, false, ""_text},
    {Options::Fault::kBadChanges, "непонятное число замен в «"_text, true,
     "»: после «--changes=» нужна одна цифра от 0 до 9"_text},
    {Options::Fault::kChangesTwice, "параметр «--changes» можно дать только один раз, а «"_text,
     true, "» - второй"_text},
};
constexpr Text kSeeHelp = ". Справка: duelcalc --help\n"_text;

// Writes by length, so the view needs no terminating zero, and unformatted, so no width or fill
// set on the stream applies.
void Put(std::ostream& out, std::string_view bytes) {
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// An argument as it came, but that a control character shows as "?", so that the message stays
/// one line and sends the terminal no command. Its bytes are in the terminal's own encoding,
/// which is not known here: the ASCII controls, and the other controls (U+0080 to U+009F) as
/// UTF-8 writes them.
std::string Printable(std::string_view argument) {
  std::string shown;
  for (std::size_t i = 0; i < argument.size(); ++i) {
    // Where char is signed, the byte 0xC2 would be negative and match none of the comparisons
    // below.
    const auto byte = static_cast<unsigned char>(argument[i]);
    // After the last byte this is 0, which is outside 0x80 to 0x9F, so a lone 0xC2 at the end is
    // copied as it is.
    const auto next = i + 1 < argument.size() ? static_cast<unsigned char>(argument[i + 1]) : 0;
    // Only 0xC2 leads to U+0080 to U+009F. The Cyrillic "В" is D0 92 in UTF-8: its second byte is
    // in the range but does not follow 0xC2, so the letter stays whole.
    if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
      shown += '?';
      // Passes over the second byte, so the pair C2 9B becomes one "?" and not "?" with a stray
      // byte after it.
      ++i;
    } else {
      shown += byte < 0x20 || byte == 0x7F ? '?' : argument[i];
    }
  }
  return shown;
}

/// Where the web page is, on a line of its own, if there is one; where Readme.txt is, on the last
/// line.
void WriteWhereFilesAre(Destination out) {
  // With no page found the whole line is left out, label included.
  if (const std::string page = FindPage(); !page.empty()) {
    Put(out.text, kPageLabel);
    Put(out.system, page);
    Put(out.text, "\n"_text);
  }
  Put(out.text, kReadmeLabel);
  // Unlike the page, a guide that is not found still gets its line, with words in place of the
  // path.
  if (const std::string guide = FindGuide(); guide.empty()) {
    Put(out.text, kReadmeBesideTheProgram);
  } else {
    Put(out.system, guide);
  }
  Put(out.text, "\n"_text);
}

/// Flushes `out`; says so on `err` when that fails.
int Finish(Destination out, Destination err, int status) {
  // Flushed before the check, since a buffered write may fail only now. Both streams are flushed
  // and tested because each keeps its own error state, even though they lead to one output.
  out.text.flush();
  out.system.flush();
  if (out.text.good() && out.system.good()) return status;
  // `status` counts only on success; here the run's end from OutputFailed decides, and its notice
  // goes to `err`.
  return static_cast<int>(ExitStatusOf(OutputFailed(out.system, err.text)));
}

}  // namespace

int AnswerCommandLine(const Options& options, Destination out, Destination err) {
  // There is no default, so a compiler that warns about unhandled enumerators points here when an
  // action is added.
  switch (options.action) {
    case Options::Action::kHelp:
      Put(out.text, kUsage);
      WriteWhereFilesAre(out);
      return Finish(out, err, 0);
    case Options::Action::kVersion:
      Put(out.text, kVersion);
      return Finish(out, err, 0);
    case Options::Action::kUsageError:
      Put(err.text, kProgram);
      for (const UsageMessage& message : kUsageMessages) {
        // A fault without a row would leave only the prefix and the pointer to the help.
        if (message.fault != options.fault) continue;
        Put(err.text, message.before);
        // The one part of the message that comes from the user, hence Printable and the `system`
        // stream.
        if (message.names_argument) Put(err.system, Printable(options.argument));
        Put(err.text, message.after);
      }
      Put(err.text, kSeeHelp);
      // Finish is not used: the status stays kUsageError even if the message cannot be written.
      err.system.flush();
      return kUsageError;
    case Options::Action::kDuel:
    case Options::Action::kBatch:
      break;
  }
  // Reached for a duel or a batch, which the caller has to run itself; this 0 does not mean that
  // anything was shown.
  return 0;
}

}  // namespace duelcalc
