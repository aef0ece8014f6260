# One build for the whole product: the engine bundle, then the launcher that embeds it.
# Build-time settings (all optional): VERSION, DEVELOPER, COMPANY, SENTRY_DSN; by default the version,
# developer and company come from package.json.
# Every step is a file target that reruns only when what it is made from changed, so a second `make`
# does nothing.
SHELL := /bin/bash
ROOT := $(abspath .)
ENGINE := $(ROOT)/build/engine/vandrel.cjs
LAUNCHER_BUILD := $(ROOT)/build/launcher
DEPS := node_modules/.package-lock.json
DEMO_TARGET ?= $(ROOT)/build/demo/next-app

# A setting left empty takes package.json's value, read only when the launcher is configured. VERSION
# counts only on the command line (a VERSION in the environment usually means something else); the
# others are taken from the environment as well.
VERSION := $(if $(filter command line,$(origin VERSION)),$(VERSION))
DEVELOPER ?=
COMPANY ?=
SENTRY_DSN ?=
package-field = $(shell node -p "require('./package.json').$(1)")
quote = '$(subst ','\'',$(1))'

# The settings each part is built with, kept in a file rewritten only when they change (compared
# without starting a process), so that changing one rebuilds what it affects and nothing else.
ENGINE_SETTINGS := build/settings/engine
ENGINE_SETTINGS_TEXT := sentry-dsn=$(SENTRY_DSN)
ifneq ($(ENGINE_SETTINGS_TEXT),$(file <$(ENGINE_SETTINGS)))
$(shell mkdir -p build/settings)
$(file >$(ENGINE_SETTINGS),$(ENGINE_SETTINGS_TEXT))
endif
LAUNCHER_SETTINGS := build/settings/launcher
LAUNCHER_SETTINGS_TEXT := version=$(VERSION) developer=$(DEVELOPER) company=$(COMPANY)
ifneq ($(LAUNCHER_SETTINGS_TEXT),$(file <$(LAUNCHER_SETTINGS)))
$(shell mkdir -p build/settings)
$(file >$(LAUNCHER_SETTINGS),$(LAUNCHER_SETTINGS_TEXT))
endif

ENGINE_SOURCES := $(shell find engine -type f -not -path '*/test/*')
LAUNCHER_SOURCES := launcher/CMakeLists.txt $(filter-out %_test.cc,$(wildcard launcher/*.cc launcher/*.h launcher/*.in))
LAUNCHER_TEST_SOURCES := $(wildcard launcher/*_test.cc launcher/test/*)
TYPECHECK_SOURCES := tsconfig.json $(shell find engine test bench scripts -name '*.ts' -not -path '*/fixtures/*')

.PHONY: all deps engine launcher launcher-tests typecheck test demo bench e2e golden clean

all: build/vandrel

deps: $(DEPS)

$(DEPS): package.json package-lock.json
	npm ci --no-audit --no-fund

engine: $(ENGINE)

# The engine reads its version and descriptions from package.json.
$(ENGINE): $(ENGINE_SOURCES) scripts/build-engine.mjs package.json $(DEPS) $(ENGINE_SETTINGS)
	VANDREL_SENTRY_DSN=$(call quote,$(SENTRY_DSN)) node scripts/build-engine.mjs --outfile '$(ENGINE)'

# Configured once, and again only when the launcher's settings or its CMakeLists change; CMake itself
# re-embeds the engine when the bundle is newer than its generated source.
$(LAUNCHER_BUILD)/CMakeCache.txt: launcher/CMakeLists.txt package.json $(LAUNCHER_SETTINGS)
	cmake -S launcher -B '$(LAUNCHER_BUILD)' -DCMAKE_BUILD_TYPE=Release \
	  -DVANDREL_ENGINE_SCRIPT='$(ENGINE)' \
	  -DVANDREL_VERSION=$(call quote,$(or $(VERSION),$(call package-field,version))) \
	  -DVANDREL_DEVELOPER=$(call quote,$(or $(DEVELOPER),$(call package-field,author.name))) \
	  -DVANDREL_COMPANY=$(call quote,$(or $(COMPANY),$(call package-field,author.company)))
	@touch '$@'

launcher: $(LAUNCHER_BUILD)/vandrel

# Touched after the build, as CMake leaves the file alone when nothing it links changed.
$(LAUNCHER_BUILD)/vandrel: $(ENGINE) $(LAUNCHER_SOURCES) $(LAUNCHER_BUILD)/CMakeCache.txt
	cmake --build '$(LAUNCHER_BUILD)' --target vandrel -j2 -- --no-print-directory
	@touch '$@'

build/vandrel: $(LAUNCHER_BUILD)/vandrel
	cp '$(LAUNCHER_BUILD)/vandrel' build/vandrel

launcher-tests: $(LAUNCHER_BUILD)/vandrel_launcher_tests

$(LAUNCHER_BUILD)/vandrel_launcher_tests: $(LAUNCHER_BUILD)/vandrel $(LAUNCHER_TEST_SOURCES)
	cmake --build '$(LAUNCHER_BUILD)' --target vandrel_launcher_tests -j2 -- --no-print-directory
	@touch '$@'

typecheck: build/typecheck.stamp

build/typecheck.stamp: $(TYPECHECK_SOURCES) $(DEPS)
	npx tsc --noEmit -p .
	@mkdir -p build && touch '$@'

test: build/vandrel launcher-tests typecheck
	ctest --test-dir '$(LAUNCHER_BUILD)' --output-on-failure
	node scripts/run-tests.mjs

demo: build/vandrel
	rm -rf '$(DEMO_TARGET)'
	build/vandrel migrate examples/vite-shop '$(DEMO_TARGET)' --yes

# Migrates every example app (or only APP=<name>) and judges it with npm, next build, tsc, next start and Chromium.
e2e: build/vandrel
	node scripts/e2e/run.mjs $(APP)

bench: build/vandrel
	node bench/run-all.mjs

# Runs the engine of BEFORE (a git revision) and of the working tree on the same inputs and shows every
# difference in what they print, write and exit with (bench/golden.mjs builds both bundles itself).
BEFORE ?= main
golden: $(DEPS)
	node bench/golden.mjs --before '$(BEFORE)'

clean:
	rm -rf build
