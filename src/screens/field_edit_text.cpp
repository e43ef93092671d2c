// Text entry: channel comments and the information text.
#include "core/program.h"
#include "core/text.h"
#include "platform/console.h"
#include "screens/field_edit_parts.h"

namespace zt {

void EditTextField(FieldEdit& edit) {
  Program& program = edit.program;
  const bool comment = edit.spec.kind == FieldKind::kComment;
  const std::string alphabet(AlphabetChars(edit.spec.alphabet, program.settings.printable_chars));

  std::string text;
  if (EnterValue(edit, text, alphabet) != keys::kEnter) return;
  if (comment) text = Upper(text);  // comments are stored in capitals, the information text as typed
  ReplaceChars(text, alphabet, " ", Replace::kNonMembers);
  program.image.WriteBytes(edit.where.address, TextToBytes(text));
}

}  // namespace zt
