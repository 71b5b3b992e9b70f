/*
 * Runs the steps that bring a source's links, names, metadata, structure and catalog entries into
 * an output whose pages are already copied. Names, labels and the structure tree gather in members
 * over the carry calls and reach the output in finish; the other steps write to it at once.
 * Inserting pages into an existing document uses only the name and link steps.
 */
#include "keeping/kept_document.h"

#include "keeping/carried_links.h"
#include "keeping/carried_outline.h"
#include "keeping/foreign_copy.h"
#include "keeping/kept_catalog.h"

namespace keeping {

namespace {

// Names of `source` whose pages landed join `table`; `translator` learns the names used.
// False when none did.
bool carry_names(QPDF& source, NameTable& table, DestinationTranslator& translator) {
    bool carried = false;
    for (const auto& named : named_destinations_of(source)) {
        auto destination = translator.translate_explicit(named.value);
        if (destination.isNull())
            continue;
        // The table answers with the name really used, and the translator must learn it before
        // links, the open action and bookmarks are translated, or they would lead to another
        // source's page.
        translator.rename(named.kind, named.key, table.add(named.kind, named.key, destination));
        carried = true;
    }
    return carried;
}

void carry_metadata(QPDF& output, QPDF& source) {
    auto info = source.getTrailer().getKey("/Info");
    if (info.isDictionary()) {
        auto copy = copy_into(output, source, info);
        // The trailer must refer to /Info indirectly, so a direct copy becomes an object of its
        // own.
        output.getTrailer().replaceKey("/Info",
                                       copy.isIndirect() ? copy : output.makeIndirectObject(copy));
    }
    auto metadata = source.getRoot().getKey("/Metadata");
    if (metadata.isStream())
        output.getRoot().replaceKey("/Metadata", output.copyForeignObject(metadata));
}

} // namespace

KeptDocument::KeptDocument(QPDF& output) : output_(output), structure_(output) {}

void KeptDocument::carry(QPDF& source, const std::vector<Landing>& landed,
                         const platform::Progress& progress) {
    // Paired before links that lead nowhere leave their pages.
    const auto annotations = annotation_copies(landed);
    DestinationTranslator translator(landed);
    carry_names(source, names_, translator);
    if (first_) {
        carry_metadata(output_, source);
        carry_opening_view(output_, source, translator);
    }
    first_ = false;
    progress.stop_if_asked();
    carry_links(landed, translator);
    progress.stop_if_asked();
    // The pairs made at the start may name annotations that carry_links has removed since; the
    // structure checks them against what the pages still hold.
    structure_.carry(source, landed, annotations);
    progress.stop_if_asked();
    carry_layers(output_, source);
    carry_attachments(output_, source);
    append_outline(output_, source, translator);
    labels_.add(output_, source, landed);
}

void KeptDocument::finish(const platform::Progress& progress) {
    names_.put_into(output_);
    labels_.put_into(output_);
    progress.stop_if_asked();
    structure_.finish();
}

void carry_inserted_pages(QPDF& base, QPDF& replacement, const std::vector<Landing>& landed) {
    NameTable names;
    // The base's names go in first, so a clash renames the replacement's name.
    for (const auto& named : named_destinations_of(base))
        names.add(named.kind, named.key, named.value);
    DestinationTranslator translator(landed);
    const bool carried = carry_names(replacement, names, translator);
    carry_links(landed, translator);
    if (carried)
        names.put_into(base);
}

} // namespace keeping
