# Flags every target of ours gets. Conversion warnings matter here: amortization runs in
# single precision and the calculators in double, so each float/double step is spelled out.
add_library(zentavo_flags INTERFACE)
target_compile_options(zentavo_flags INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wdouble-promotion
    -Wold-style-cast -Wformat=2 -Wimplicit-fallthrough -Wmissing-declarations
    -Wnull-dereference -Wundef
    # Keep every rounding exactly as written: no fused multiply-add.
    -ffp-contract=off)
if(ZENTAVO_WERROR)
    target_compile_options(zentavo_flags INTERFACE -Werror)
endif()
if(ZENTAVO_SANITIZE)
    target_compile_options(zentavo_flags INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(zentavo_flags INTERFACE -fsanitize=address,undefined)
endif()
