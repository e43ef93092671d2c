// Text entry: channel comments and the information text.
#include "core/text.h"
#include "platform/console.h"
#include "screens/field_edit_parts.h"
#include "screens/screen_context.h"

namespace zt {

void EditTextField(FieldEdit& edit) {
  const ScreenContext& context = edit.context;
  const bool comment = edit.spec.kind == FieldKind::kComment;
  const std::string alphabet(AlphabetChars(edit.spec.alphabet, context.settings.printable_chars));

  std::string text;
  if (EnterValue(edit, text, alphabet) != keys::kEnter) return;
  if (comment) text = Upper(text);  // comments are stored in capitals, the information text as typed
  ReplaceChars(text, alphabet, " ", Replace::kNonMembers);
  context.image.WriteBytes(edit.where.address, TextToBytes(text));
}

}  // namespace zt
