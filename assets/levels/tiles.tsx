<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="tiles" tilewidth="128" tileheight="128" tilecount="259" columns="0">
 <grid orientation="orthogonal" width="128" height="128"/>
 <tile id="0" type="coin">
  <image width="128" height="128" source="../art/markers/coin.svg"/>
 </tile>
 <tile id="1" type="forest-oak">
  <image width="384" height="512" source="../art/tiles/forest/decor/oak.svg"/>
 </tile>
 <tile id="2" type="forest-birch">
  <image width="256" height="384" source="../art/tiles/forest/decor/birch.svg"/>
 </tile>
 <tile id="3" type="forest-fill">
  <image width="128" height="128" source="../art/tiles/forest/fill.svg"/>
 </tile>
 <tile id="4" type="forest-pine">
  <image width="256" height="384" source="../art/tiles/forest/decor/pine.svg"/>
 </tile>
 <tile id="5" type="forest-bush">
  <image width="256" height="128" source="../art/tiles/forest/decor/bush.svg"/>
 </tile>
 <tile id="6" type="forest-top">
  <image width="128" height="128" source="../art/tiles/forest/top.svg"/>
 </tile>
 <tile id="7" type="forest-right">
  <image width="128" height="128" source="../art/tiles/forest/right.svg"/>
 </tile>
 <tile id="8" type="fish-bone">
  <image width="128" height="128" source="../art/markers/fish-bone.svg"/>
 </tile>
 <tile id="9" type="fish-bone-respawning">
  <image width="128" height="128" source="../art/markers/fish-bone-respawning.svg"/>
 </tile>
 <tile id="11" type="forest-shrub">
  <image width="128" height="128" source="../art/tiles/forest/decor/shrub.svg"/>
 </tile>
 <tile id="12" type="forest-flowers">
  <image width="128" height="128" source="../art/tiles/forest/decor/flowers.svg"/>
 </tile>
 <tile id="21" type="forest-grass">
  <image width="128" height="128" source="../art/tiles/forest/decor/grass.svg"/>
 </tile>
 <tile id="22" type="forest-mushrooms">
  <image width="128" height="128" source="../art/tiles/forest/decor/mushrooms.svg"/>
 </tile>
 <tile id="23" type="forest-top-right">
  <image width="128" height="128" source="../art/tiles/forest/top-right.svg"/>
 </tile>
 <tile id="24" type="forest-rocks">
  <image width="128" height="128" source="../art/tiles/forest/decor/rocks.svg"/>
 </tile>
 <tile id="25" type="forest-stump">
  <image width="128" height="128" source="../art/tiles/forest/decor/stump.svg"/>
 </tile>
 <tile id="26" type="forest-bottom">
  <image width="128" height="128" source="../art/tiles/forest/bottom.svg"/>
 </tile>
 <tile id="27" type="forest-top-bottom">
  <image width="128" height="128" source="../art/tiles/forest/top-bottom.svg"/>
 </tile>
 <tile id="33" type="forest-fence">
  <image width="128" height="128" source="../art/tiles/forest/decor/fence.svg"/>
 </tile>
 <tile id="34" type="forest-bottom-right">
  <image width="128" height="128" source="../art/tiles/forest/bottom-right.svg"/>
 </tile>
 <tile id="35" type="forest-top-bottom-right">
  <image width="128" height="128" source="../art/tiles/forest/top-bottom-right.svg"/>
 </tile>
 <tile id="36" type="forest-left">
  <image width="128" height="128" source="../art/tiles/forest/left.svg"/>
 </tile>
 <tile id="37" type="forest-top-left">
  <image width="128" height="128" source="../art/tiles/forest/top-left.svg"/>
 </tile>
 <tile id="49" type="big-saw">
  <image width="128" height="128" source="../art/markers/big-saw.svg"/>
 </tile>
 <tile id="51" type="urchin">
  <image width="128" height="128" source="../art/markers/urchin.svg"/>
 </tile>
 <tile id="53" type="forest-signpost">
  <image width="128" height="128" source="../art/tiles/forest/decor/signpost.svg"/>
 </tile>
 <tile id="54" type="forest-left-right">
  <image width="128" height="128" source="../art/tiles/forest/left-right.svg"/>
 </tile>
 <tile id="55" type="forest-top-left-right">
  <image width="128" height="128" source="../art/tiles/forest/top-left-right.svg"/>
 </tile>
 <tile id="56" type="forest-bottom-left">
  <image width="128" height="128" source="../art/tiles/forest/bottom-left.svg"/>
 </tile>
 <tile id="57" type="forest-top-bottom-left">
  <image width="128" height="128" source="../art/tiles/forest/top-bottom-left.svg"/>
 </tile>
 <tile id="60" type="hero">
  <image width="128" height="128" source="../art/markers/hero.svg"/>
 </tile>
 <tile id="61" type="spider">
  <image width="128" height="128" source="../art/markers/spider.svg"/>
 </tile>
 <tile id="62" type="porcupine">
  <image width="128" height="128" source="../art/markers/porcupine.svg"/>
 </tile>
 <tile id="63" type="fly-trap">
  <image width="128" height="128" source="../art/markers/fly-trap.svg"/>
 </tile>
 <tile id="64" type="frog">
  <image width="128" height="128" source="../art/markers/frog.svg"/>
 </tile>
 <tile id="65" type="robot">
  <image width="128" height="128" source="../art/markers/robot.svg"/>
 </tile>
 <tile id="66" type="bee">
  <image width="128" height="128" source="../art/markers/bee.svg"/>
 </tile>
 <tile id="67" type="snake">
  <image width="128" height="128" source="../art/markers/snake.svg"/>
 </tile>
 <tile id="68" type="snail">
  <image width="128" height="128" source="../art/markers/snail.svg"/>
 </tile>
 <tile id="69" type="pig">
  <image width="128" height="128" source="../art/markers/pig.svg"/>
 </tile>
 <tile id="70" type="ostrich">
  <image width="128" height="128" source="../art/markers/ostrich.svg"/>
 </tile>
 <tile id="71" type="bear-boss">
  <image width="128" height="128" source="../art/markers/bear-boss.svg"/>
 </tile>
 <tile id="72" type="forest-honey-tree">
  <image width="384" height="512" source="../art/tiles/forest/decor/honey-tree.svg"/>
 </tile>
 <tile id="73" type="forest-bottom-left-right">
  <image width="128" height="128" source="../art/tiles/forest/bottom-left-right.svg"/>
 </tile>
 <tile id="74" type="forest-top-bottom-left-right">
  <image width="128" height="128" source="../art/tiles/forest/top-bottom-left-right.svg"/>
 </tile>
 <tile id="75" type="jungle-fill">
  <image width="128" height="128" source="../art/tiles/jungle/fill.svg"/>
 </tile>
 <tile id="76" type="jungle-top">
  <image width="128" height="128" source="../art/tiles/jungle/top.svg"/>
 </tile>
 <tile id="77" type="jungle-right">
  <image width="128" height="128" source="../art/tiles/jungle/right.svg"/>
 </tile>
 <tile id="80" type="heart">
  <image width="128" height="128" source="../art/markers/heart.svg"/>
 </tile>
 <tile id="81" type="shield">
  <image width="128" height="128" source="../art/markers/shield.svg"/>
 </tile>
 <tile id="82" type="star">
  <image width="128" height="128" source="../art/markers/star.svg"/>
 </tile>
 <tile id="83" type="monkey-boss">
  <image width="128" height="128" source="../art/markers/monkey-boss.svg"/>
 </tile>
 <tile id="84" type="dinosaur-boss">
  <image width="128" height="128" source="../art/markers/dinosaur-boss.svg"/>
 </tile>
 <tile id="85" type="penguin">
  <image width="128" height="128" source="../art/markers/penguin.svg"/>
 </tile>
 <tile id="86" type="green-tree">
  <image width="128" height="128" source="../art/markers/green-tree.svg"/>
 </tile>
 <tile id="87" type="lily-flower">
  <image width="128" height="128" source="../art/markers/lily-flower.svg"/>
 </tile>
 <tile id="88" type="mushroom">
  <image width="128" height="128" source="../art/markers/mushroom.svg"/>
 </tile>
 <tile id="89" type="turtle">
  <image width="128" height="128" source="../art/markers/turtle.svg"/>
 </tile>
 <tile id="90" type="reindeer">
  <image width="128" height="128" source="../art/markers/reindeer.svg"/>
 </tile>
 <tile id="91" type="scorpion-boss">
  <image width="128" height="128" source="../art/markers/scorpion-boss.svg"/>
 </tile>
 <tile id="92" type="jungle-palm">
  <image width="384" height="512" source="../art/tiles/jungle/decor/palm.svg"/>
 </tile>
 <tile id="93" type="jungle-tree">
  <image width="384" height="512" source="../art/tiles/jungle/decor/tree.svg"/>
 </tile>
 <tile id="94" type="jungle-top-right">
  <image width="128" height="128" source="../art/tiles/jungle/top-right.svg"/>
 </tile>
 <tile id="95" type="jungle-bottom">
  <image width="128" height="128" source="../art/tiles/jungle/bottom.svg"/>
 </tile>
 <tile id="96" type="jungle-top-bottom">
  <image width="128" height="128" source="../art/tiles/jungle/top-bottom.svg"/>
 </tile>
 <tile id="97" type="jungle-bottom-right">
  <image width="128" height="128" source="../art/tiles/jungle/bottom-right.svg"/>
 </tile>
 <tile id="100" type="jungle-bamboo">
  <image width="128" height="384" source="../art/tiles/jungle/decor/bamboo.svg"/>
 </tile>
 <tile id="101" type="jungle-big-leaves">
  <image width="256" height="256" source="../art/tiles/jungle/decor/big-leaves.svg"/>
 </tile>
 <tile id="102" type="jungle-bush">
  <image width="256" height="128" source="../art/tiles/jungle/decor/bush.svg"/>
 </tile>
 <tile id="106" type="snow">
  <image width="128" height="128" source="../art/markers/snow.svg"/>
 </tile>
 <tile id="107" type="fire-blue">
  <image width="128" height="128" source="../art/markers/fire-blue.svg"/>
 </tile>
 <tile id="108" type="fire">
  <image width="128" height="128" source="../art/markers/fire.svg"/>
 </tile>
 <tile id="109" type="jelly-yellow">
  <image width="128" height="128" source="../art/markers/jelly-yellow.svg"/>
 </tile>
 <tile id="110" type="jelly">
  <image width="128" height="128" source="../art/markers/jelly.svg"/>
 </tile>
 <tile id="116" type="jungle-top-bottom-right">
  <image width="128" height="128" source="../art/tiles/jungle/top-bottom-right.svg"/>
 </tile>
 <tile id="117" type="jungle-left">
  <image width="128" height="128" source="../art/tiles/jungle/left.svg"/>
 </tile>
 <tile id="120" type="jungle-fern">
  <image width="128" height="128" source="../art/tiles/jungle/decor/fern.svg"/>
 </tile>
 <tile id="121" type="jungle-orchid">
  <image width="128" height="128" source="../art/tiles/jungle/decor/orchid.svg"/>
 </tile>
 <tile id="122" type="jungle-mushrooms">
  <image width="128" height="128" source="../art/tiles/jungle/decor/mushrooms.svg"/>
 </tile>
 <tile id="123" type="mystery-block-star">
  <image width="128" height="128" source="../art/markers/mystery-block-star.svg"/>
 </tile>
 <tile id="124" type="mystery-block">
  <image width="128" height="128" source="../art/markers/mystery-block.svg"/>
 </tile>
 <tile id="140" type="jungle-rocks">
  <image width="128" height="128" source="../art/tiles/jungle/decor/rocks.svg"/>
 </tile>
 <tile id="141" type="jungle-idol">
  <image width="128" height="256" source="../art/tiles/jungle/decor/idol.svg"/>
 </tile>
 <tile id="142" type="jungle-hanging-vines">
  <image width="128" height="256" source="../art/tiles/jungle/decor/hanging-vines.svg"/>
 </tile>
 <tile id="150" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="151" type="platform-wood">
  <image width="128" height="128" source="../art/markers/platform-wood.svg"/>
 </tile>
 <tile id="152" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="153" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="154" type="platform-steel">
  <image width="128" height="128" source="../art/markers/platform-steel.svg"/>
 </tile>
 <tile id="155" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="156" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="157" type="platform-forest">
  <image width="128" height="128" source="../art/markers/platform-forest.svg"/>
 </tile>
 <tile id="158" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="160" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="161" type="platform-ice">
  <image width="128" height="128" source="../art/markers/platform-ice.svg"/>
 </tile>
 <tile id="162" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="163" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="164" type="platform-fire-stone">
  <image width="128" height="128" source="../art/markers/platform-fire-stone.svg"/>
 </tile>
 <tile id="165" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="167" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="169" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="170" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="171" type="platform-chocolate">
  <image width="128" height="128" source="../art/markers/platform-chocolate.svg"/>
 </tile>
 <tile id="172" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="173" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="174" type="platform-candy">
  <image width="128" height="128" source="../art/markers/platform-candy.svg"/>
 </tile>
 <tile id="175" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="176" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="177" type="platform-grass">
  <image width="128" height="128" source="../art/markers/platform-grass.svg"/>
 </tile>
 <tile id="178" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="180" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="181" type="platform-purple">
  <image width="128" height="128" source="../art/markers/platform-purple.svg"/>
 </tile>
 <tile id="182" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="189" type="jungle-top-left">
  <image width="128" height="128" source="../art/tiles/jungle/top-left.svg"/>
 </tile>
 <tile id="190" type="jungle-left-right">
  <image width="128" height="128" source="../art/tiles/jungle/left-right.svg"/>
 </tile>
 <tile id="191" type="jungle-top-left-right">
  <image width="128" height="128" source="../art/tiles/jungle/top-left-right.svg"/>
 </tile>
 <tile id="192" type="jungle-bottom-left">
  <image width="128" height="128" source="../art/tiles/jungle/bottom-left.svg"/>
 </tile>
 <tile id="194" type="jungle-hanging-creeper">
  <image width="128" height="128" source="../art/tiles/jungle/decor/hanging-creeper.svg"/>
 </tile>
 <tile id="196" type="jungle-top-bottom-left">
  <image width="128" height="128" source="../art/tiles/jungle/top-bottom-left.svg"/>
 </tile>
 <tile id="197" type="jungle-bottom-left-right">
  <image width="128" height="128" source="../art/tiles/jungle/bottom-left-right.svg"/>
 </tile>
 <tile id="198" type="jungle-top-bottom-left-right">
  <image width="128" height="128" source="../art/tiles/jungle/top-bottom-left-right.svg"/>
 </tile>
 <tile id="200" type="volcano-fill">
  <image width="128" height="128" source="../art/tiles/volcano/fill.svg"/>
 </tile>
 <tile id="201" type="volcano-top">
  <image width="128" height="128" source="../art/tiles/volcano/top.svg"/>
 </tile>
 <tile id="202" type="volcano-right">
  <image width="128" height="128" source="../art/tiles/volcano/right.svg"/>
 </tile>
 <tile id="203" type="jungle-signpost">
  <image width="128" height="128" source="../art/tiles/jungle/decor/signpost.svg"/>
 </tile>
 <tile id="204" type="volcano-dead-tree">
  <image width="256" height="384" source="../art/tiles/volcano/decor/dead-tree.svg"/>
 </tile>
 <tile id="205" type="volcano-basalt">
  <image width="128" height="256" source="../art/tiles/volcano/decor/basalt.svg"/>
 </tile>
 <tile id="206" type="volcano-top-right">
  <image width="128" height="128" source="../art/tiles/volcano/top-right.svg"/>
 </tile>
 <tile id="207" type="water-green">
  <image width="128" height="128" source="../art/markers/water-green.svg"/>
 </tile>
 <tile id="209" type="volcano-bottom">
  <image width="128" height="128" source="../art/tiles/volcano/bottom.svg"/>
 </tile>
 <tile id="210" type="volcano-top-bottom">
  <image width="128" height="128" source="../art/tiles/volcano/top-bottom.svg"/>
 </tile>
 <tile id="211" type="volcano-boulder">
  <image width="256" height="256" source="../art/tiles/volcano/decor/boulder.svg"/>
 </tile>
 <tile id="212" type="volcano-rocks">
  <image width="128" height="128" source="../art/tiles/volcano/decor/rocks.svg"/>
 </tile>
 <tile id="213" type="volcano-crystals">
  <image width="128" height="128" source="../art/tiles/volcano/decor/crystals.svg"/>
 </tile>
 <tile id="214" type="volcano-big-crystals">
  <image width="256" height="256" source="../art/tiles/volcano/decor/big-crystals.svg"/>
 </tile>
 <tile id="215" type="volcano-vent">
  <image width="128" height="256" source="../art/tiles/volcano/decor/vent.svg"/>
 </tile>
 <tile id="216" type="volcano-bottom-right">
  <image width="128" height="128" source="../art/tiles/volcano/bottom-right.svg"/>
 </tile>
 <tile id="217" type="water-green-deep">
  <image width="128" height="128" source="../art/markers/water-green-deep.svg"/>
 </tile>
 <tile id="221" type="volcano-ribs">
  <image width="256" height="128" source="../art/tiles/volcano/decor/ribs.svg"/>
 </tile>
 <tile id="222" type="volcano-egg">
  <image width="128" height="128" source="../art/tiles/volcano/decor/egg.svg"/>
 </tile>
 <tile id="223" type="volcano-lantern">
  <image width="128" height="256" source="../art/tiles/volcano/decor/lantern.svg"/>
 </tile>
 <tile id="224" type="volcano-hanging-rocks">
  <image width="128" height="128" source="../art/tiles/volcano/decor/hanging-rocks.svg"/>
 </tile>
 <tile id="225" type="volcano-signpost">
  <image width="128" height="128" source="../art/tiles/volcano/decor/signpost.svg"/>
 </tile>
 <tile id="226" type="volcano-top-bottom-right">
  <image width="128" height="128" source="../art/tiles/volcano/top-bottom-right.svg"/>
 </tile>
 <tile id="229" type="volcano-left">
  <image width="128" height="128" source="../art/tiles/volcano/left.svg"/>
 </tile>
 <tile id="230" type="volcano-top-left">
  <image width="128" height="128" source="../art/tiles/volcano/top-left.svg"/>
 </tile>
 <tile id="231" type="volcano-left-right">
  <image width="128" height="128" source="../art/tiles/volcano/left-right.svg"/>
 </tile>
 <tile id="232" type="volcano-top-left-right">
  <image width="128" height="128" source="../art/tiles/volcano/top-left-right.svg"/>
 </tile>
 <tile id="233" type="volcano-bottom-left">
  <image width="128" height="128" source="../art/tiles/volcano/bottom-left.svg"/>
 </tile>
 <tile id="234" type="volcano-top-bottom-left">
  <image width="128" height="128" source="../art/tiles/volcano/top-bottom-left.svg"/>
 </tile>
 <tile id="236" type="volcano-bottom-left-right">
  <image width="128" height="128" source="../art/tiles/volcano/bottom-left-right.svg"/>
 </tile>
 <tile id="237" type="volcano-top-bottom-left-right">
  <image width="128" height="128" source="../art/tiles/volcano/top-bottom-left-right.svg"/>
 </tile>
 <tile id="238" type="candy-fill">
  <image width="128" height="128" source="../art/tiles/candy/fill.svg"/>
 </tile>
 <tile id="239" type="candy-top">
  <image width="128" height="128" source="../art/tiles/candy/top.svg"/>
 </tile>
 <tile id="246" type="candy-floss-tree">
  <image width="256" height="384" source="../art/tiles/candy/decor/floss-tree.svg"/>
 </tile>
 <tile id="247" type="candy-big-lollipop">
  <image width="256" height="384" source="../art/tiles/candy/decor/big-lollipop.svg"/>
 </tile>
 <tile id="248" type="candy-lollipop">
  <image width="128" height="256" source="../art/tiles/candy/decor/lollipop.svg"/>
 </tile>
 <tile id="249" type="candy-right">
  <image width="128" height="128" source="../art/tiles/candy/right.svg"/>
 </tile>
 <tile id="250" type="candy-top-right">
  <image width="128" height="128" source="../art/tiles/candy/top-right.svg"/>
 </tile>
 <tile id="251" type="candy-bottom">
  <image width="128" height="128" source="../art/tiles/candy/bottom.svg"/>
 </tile>
 <tile id="252" type="candy-top-bottom">
  <image width="128" height="128" source="../art/tiles/candy/top-bottom.svg"/>
 </tile>
 <tile id="253" type="candy-bottom-right">
  <image width="128" height="128" source="../art/tiles/candy/bottom-right.svg"/>
 </tile>
 <tile id="254" type="candy-top-bottom-right">
  <image width="128" height="128" source="../art/tiles/candy/top-bottom-right.svg"/>
 </tile>
 <tile id="255" type="candy-left">
  <image width="128" height="128" source="../art/tiles/candy/left.svg"/>
 </tile>
 <tile id="256" type="candy-top-left">
  <image width="128" height="128" source="../art/tiles/candy/top-left.svg"/>
 </tile>
 <tile id="257" type="candy-left-right">
  <image width="128" height="128" source="../art/tiles/candy/left-right.svg"/>
 </tile>
 <tile id="258" type="candy-top-left-right">
  <image width="128" height="128" source="../art/tiles/candy/top-left-right.svg"/>
 </tile>
 <tile id="259" type="candy-bottom-left">
  <image width="128" height="128" source="../art/tiles/candy/bottom-left.svg"/>
 </tile>
 <tile id="260" type="water-fire">
  <image width="128" height="128" source="../art/markers/water-fire.svg"/>
 </tile>
 <tile id="261" type="water-fire">
  <image width="128" height="128" source="../art/markers/water-fire.svg"/>
 </tile>
 <tile id="262" type="candy-top-bottom-left">
  <image width="128" height="128" source="../art/tiles/candy/top-bottom-left.svg"/>
 </tile>
 <tile id="263" type="candy-bottom-left-right">
  <image width="128" height="128" source="../art/tiles/candy/bottom-left-right.svg"/>
 </tile>
 <tile id="264" type="steel-trap">
  <image width="128" height="128" source="../art/markers/steel-trap.svg"/>
 </tile>
 <tile id="265" type="rotating-trap">
  <image width="128" height="128" source="../art/markers/rotating-trap.svg"/>
 </tile>
 <tile id="266" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="267" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="270" type="water-fire-deep">
  <image width="128" height="128" source="../art/markers/water-fire-deep.svg"/>
 </tile>
 <tile id="271" type="water-fire-deep">
  <image width="128" height="128" source="../art/markers/water-fire-deep.svg"/>
 </tile>
 <tile id="272" type="candy-cane">
  <image width="128" height="256" source="../art/tiles/candy/decor/cane.svg"/>
 </tile>
 <tile id="273" type="fireball">
  <image width="128" height="128" source="../art/markers/fireball.svg"/>
 </tile>
 <tile id="274" type="candy-top-bottom-left-right">
  <image width="128" height="128" source="../art/tiles/candy/top-bottom-left-right.svg"/>
 </tile>
 <tile id="275" type="ice-fill">
  <image width="128" height="128" source="../art/tiles/ice/fill.svg"/>
 </tile>
 <tile id="276" type="ice-top">
  <image width="128" height="128" source="../art/tiles/ice/top.svg"/>
 </tile>
 <tile id="280" type="well-left">
  <image width="128" height="128" source="../art/tiles/well-left.svg"/>
 </tile>
 <tile id="281" type="well-right">
  <image width="128" height="128" source="../art/tiles/well-right.svg"/>
 </tile>
 <tile id="282" type="rotating-platform-wood">
  <image width="128" height="128" source="../art/markers/rotating-platform-wood.svg"/>
 </tile>
 <tile id="283" type="rotating-platform-ice">
  <image width="128" height="128" source="../art/markers/rotating-platform-ice.svg"/>
 </tile>
 <tile id="284" type="ice-right">
  <image width="128" height="128" source="../art/tiles/ice/right.svg"/>
 </tile>
 <tile id="285" type="ice-top-right">
  <image width="128" height="128" source="../art/tiles/ice/top-right.svg"/>
 </tile>
 <tile id="286" type="ice-bottom">
  <image width="128" height="128" source="../art/tiles/ice/bottom.svg"/>
 </tile>
 <tile id="290" type="ice-top-bottom">
  <image width="128" height="128" source="../art/tiles/ice/top-bottom.svg"/>
 </tile>
 <tile id="291" type="ice-bottom-right">
  <image width="128" height="128" source="../art/tiles/ice/bottom-right.svg"/>
 </tile>
 <tile id="292" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="293" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="294" type="ice-ball">
  <image width="128" height="128" source="../art/markers/ice-ball.svg"/>
 </tile>
 <tile id="300" type="ice-top-bottom-right">
  <image width="128" height="128" source="../art/tiles/ice/top-bottom-right.svg"/>
 </tile>
 <tile id="301" type="ice-left">
  <image width="128" height="128" source="../art/tiles/ice/left.svg"/>
 </tile>
 <tile id="302" type="editor-mark">
  <image width="128" height="128" source="../art/markers/editor-mark.svg"/>
 </tile>
 <tile id="303" type="goal">
  <image width="128" height="128" source="../art/markers/goal.svg"/>
 </tile>
 <tile id="330" type="ice-top-left">
  <image width="128" height="128" source="../art/tiles/ice/top-left.svg"/>
 </tile>
 <tile id="331" type="ice-left-right">
  <image width="128" height="128" source="../art/tiles/ice/left-right.svg"/>
 </tile>
 <tile id="332" type="ice-top-left-right">
  <image width="128" height="128" source="../art/tiles/ice/top-left-right.svg"/>
 </tile>
 <tile id="333" type="ice-bottom-left">
  <image width="128" height="128" source="../art/tiles/ice/bottom-left.svg"/>
 </tile>
 <tile id="334" type="candy-cone">
  <image width="128" height="256" source="../art/tiles/candy/decor/cone.svg"/>
 </tile>
 <tile id="335" type="candy-wafers">
  <image width="128" height="256" source="../art/tiles/candy/decor/wafers.svg"/>
 </tile>
 <tile id="336" type="candy-cottage">
  <image width="256" height="256" source="../art/tiles/candy/decor/cottage.svg"/>
 </tile>
 <tile id="337" type="candy-cupcake">
  <image width="128" height="128" source="../art/tiles/candy/decor/cupcake.svg"/>
 </tile>
 <tile id="338" type="ice-top-bottom-left">
  <image width="128" height="128" source="../art/tiles/ice/top-bottom-left.svg"/>
 </tile>
 <tile id="340" type="ice-bottom-left-right">
  <image width="128" height="128" source="../art/tiles/ice/bottom-left-right.svg"/>
 </tile>
 <tile id="341" type="ice-top-bottom-left-right">
  <image width="128" height="128" source="../art/tiles/ice/top-bottom-left-right.svg"/>
 </tile>
 <tile id="342" type="desert-fill">
  <image width="128" height="128" source="../art/tiles/desert/fill.svg"/>
 </tile>
 <tile id="344" type="candy-gumdrops">
  <image width="128" height="128" source="../art/tiles/candy/decor/gumdrops.svg"/>
 </tile>
 <tile id="345" type="candy-doughnut">
  <image width="128" height="128" source="../art/tiles/candy/decor/doughnut.svg"/>
 </tile>
 <tile id="346" type="candy-hanging-icing">
  <image width="128" height="128" source="../art/tiles/candy/decor/hanging-icing.svg"/>
 </tile>
 <tile id="347" type="candy-signpost">
  <image width="128" height="128" source="../art/tiles/candy/decor/signpost.svg"/>
 </tile>
 <tile id="348" type="ice-pine">
  <image width="256" height="384" source="../art/tiles/ice/decor/pine.svg"/>
 </tile>
 <tile id="349" type="ice-bare-tree">
  <image width="256" height="384" source="../art/tiles/ice/decor/bare-tree.svg"/>
 </tile>
 <tile id="350" type="ice-igloo">
  <image width="256" height="256" source="../art/tiles/ice/decor/igloo.svg"/>
 </tile>
 <tile id="351" type="ice-big-crystals">
  <image width="256" height="256" source="../art/tiles/ice/decor/big-crystals.svg"/>
 </tile>
 <tile id="352" type="ice-crystals">
  <image width="128" height="128" source="../art/tiles/ice/decor/crystals.svg"/>
 </tile>
 <tile id="353" type="block-yellow">
  <image width="128" height="128" source="../art/markers/block-yellow.svg"/>
 </tile>
 <tile id="354" type="block-orange">
  <image width="128" height="128" source="../art/markers/block-orange.svg"/>
 </tile>
 <tile id="355" type="desert-top">
  <image width="128" height="128" source="../art/tiles/desert/top.svg"/>
 </tile>
 <tile id="356" type="desert-right">
  <image width="128" height="128" source="../art/tiles/desert/right.svg"/>
 </tile>
 <tile id="357" type="desert-top-right">
  <image width="128" height="128" source="../art/tiles/desert/top-right.svg"/>
 </tile>
 <tile id="358" type="ice-drift">
  <image width="256" height="128" source="../art/tiles/ice/decor/drift.svg"/>
 </tile>
 <tile id="359" type="ice-shrub">
  <image width="128" height="128" source="../art/tiles/ice/decor/shrub.svg"/>
 </tile>
 <tile id="360" type="ice-rocks">
  <image width="128" height="128" source="../art/tiles/ice/decor/rocks.svg"/>
 </tile>
 <tile id="361" type="ice-fence">
  <image width="128" height="128" source="../art/tiles/ice/decor/fence.svg"/>
 </tile>
 <tile id="362" type="ice-lantern">
  <image width="128" height="256" source="../art/tiles/ice/decor/lantern.svg"/>
 </tile>
 <tile id="363" type="water-blue">
  <image width="128" height="128" source="../art/markers/water-blue.svg"/>
 </tile>
 <tile id="364" type="desert-bottom">
  <image width="128" height="128" source="../art/tiles/desert/bottom.svg"/>
 </tile>
 <tile id="365" type="desert-top-bottom">
  <image width="128" height="128" source="../art/tiles/desert/top-bottom.svg"/>
 </tile>
 <tile id="366" type="desert-bottom-right">
  <image width="128" height="128" source="../art/tiles/desert/bottom-right.svg"/>
 </tile>
 <tile id="368" type="ice-hanging-icicles">
  <image width="128" height="128" source="../art/tiles/ice/decor/hanging-icicles.svg"/>
 </tile>
 <tile id="369" type="ice-signpost">
  <image width="128" height="128" source="../art/tiles/ice/decor/signpost.svg"/>
 </tile>
 <tile id="370" type="desert-arch">
  <image width="384" height="384" source="../art/tiles/desert/decor/arch.svg"/>
 </tile>
 <tile id="371" type="desert-palm">
  <image width="384" height="512" source="../art/tiles/desert/decor/palm.svg"/>
 </tile>
 <tile id="372" type="desert-column">
  <image width="128" height="384" source="../art/tiles/desert/decor/column.svg"/>
 </tile>
 <tile id="373" type="water-blue-deep">
  <image width="128" height="128" source="../art/markers/water-blue-deep.svg"/>
 </tile>
 <tile id="374" type="desert-top-bottom-right">
  <image width="128" height="128" source="../art/tiles/desert/top-bottom-right.svg"/>
 </tile>
 <tile id="375" type="desert-left">
  <image width="128" height="128" source="../art/tiles/desert/left.svg"/>
 </tile>
 <tile id="376" type="desert-top-left">
  <image width="128" height="128" source="../art/tiles/desert/top-left.svg"/>
 </tile>
 <tile id="378" type="desert-broken-column">
  <image width="128" height="256" source="../art/tiles/desert/decor/broken-column.svg"/>
 </tile>
 <tile id="379" type="desert-obelisk">
  <image width="128" height="384" source="../art/tiles/desert/decor/obelisk.svg"/>
 </tile>
 <tile id="380" type="desert-cactus">
  <image width="128" height="256" source="../art/tiles/desert/decor/cactus.svg"/>
 </tile>
 <tile id="381" type="desert-round-cactus">
  <image width="128" height="128" source="../art/tiles/desert/decor/round-cactus.svg"/>
 </tile>
 <tile id="382" type="desert-buried-gears">
  <image width="256" height="256" source="../art/tiles/desert/decor/buried-gears.svg"/>
 </tile>
 <tile id="384" type="desert-left-right">
  <image width="128" height="128" source="../art/tiles/desert/left-right.svg"/>
 </tile>
 <tile id="385" type="desert-top-left-right">
  <image width="128" height="128" source="../art/tiles/desert/top-left-right.svg"/>
 </tile>
 <tile id="386" type="desert-bottom-left">
  <image width="128" height="128" source="../art/tiles/desert/bottom-left.svg"/>
 </tile>
 <tile id="388" type="desert-urn">
  <image width="128" height="128" source="../art/tiles/desert/decor/urn.svg"/>
 </tile>
 <tile id="389" type="desert-rocks">
  <image width="128" height="128" source="../art/tiles/desert/decor/rocks.svg"/>
 </tile>
 <tile id="394" type="desert-top-bottom-left">
  <image width="128" height="128" source="../art/tiles/desert/top-bottom-left.svg"/>
 </tile>
 <tile id="395" type="desert-bottom-left-right">
  <image width="128" height="128" source="../art/tiles/desert/bottom-left-right.svg"/>
 </tile>
 <tile id="396" type="desert-top-bottom-left-right">
  <image width="128" height="128" source="../art/tiles/desert/top-bottom-left-right.svg"/>
 </tile>
 <tile id="398" type="desert-hanging-banner">
  <image width="128" height="256" source="../art/tiles/desert/decor/hanging-banner.svg"/>
 </tile>
 <tile id="399" type="desert-signpost">
  <image width="128" height="128" source="../art/tiles/desert/decor/signpost.svg"/>
 </tile>
 <wangsets>
  <wangset name="forest" type="edge" tile="74">
   <wangcolor name="ground" color="#7cc443" tile="3" probability="1"/>
   <wangtile tileid="3" wangid="1,0,1,0,1,0,1,0"/>
   <wangtile tileid="6" wangid="0,0,1,0,1,0,1,0"/>
   <wangtile tileid="7" wangid="1,0,0,0,1,0,1,0"/>
   <wangtile tileid="23" wangid="0,0,0,0,1,0,1,0"/>
   <wangtile tileid="26" wangid="1,0,1,0,0,0,1,0"/>
   <wangtile tileid="27" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="34" wangid="1,0,0,0,0,0,1,0"/>
   <wangtile tileid="35" wangid="0,0,0,0,0,0,1,0"/>
   <wangtile tileid="36" wangid="1,0,1,0,1,0,0,0"/>
   <wangtile tileid="37" wangid="0,0,1,0,1,0,0,0"/>
   <wangtile tileid="54" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="55" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="56" wangid="1,0,1,0,0,0,0,0"/>
   <wangtile tileid="57" wangid="0,0,1,0,0,0,0,0"/>
   <wangtile tileid="73" wangid="1,0,0,0,0,0,0,0"/>
  </wangset>
  <wangset name="jungle" type="edge" tile="198">
   <wangcolor name="ground" color="#1c8058" tile="75" probability="1"/>
   <wangtile tileid="75" wangid="1,0,1,0,1,0,1,0"/>
   <wangtile tileid="76" wangid="0,0,1,0,1,0,1,0"/>
   <wangtile tileid="77" wangid="1,0,0,0,1,0,1,0"/>
   <wangtile tileid="94" wangid="0,0,0,0,1,0,1,0"/>
   <wangtile tileid="95" wangid="1,0,1,0,0,0,1,0"/>
   <wangtile tileid="96" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="97" wangid="1,0,0,0,0,0,1,0"/>
   <wangtile tileid="116" wangid="0,0,0,0,0,0,1,0"/>
   <wangtile tileid="117" wangid="1,0,1,0,1,0,0,0"/>
   <wangtile tileid="189" wangid="0,0,1,0,1,0,0,0"/>
   <wangtile tileid="190" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="191" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="192" wangid="1,0,1,0,0,0,0,0"/>
   <wangtile tileid="196" wangid="0,0,1,0,0,0,0,0"/>
   <wangtile tileid="197" wangid="1,0,0,0,0,0,0,0"/>
  </wangset>
  <wangset name="volcano" type="edge" tile="237">
   <wangcolor name="ground" color="#6d5c74" tile="200" probability="1"/>
   <wangtile tileid="200" wangid="1,0,1,0,1,0,1,0"/>
   <wangtile tileid="201" wangid="0,0,1,0,1,0,1,0"/>
   <wangtile tileid="202" wangid="1,0,0,0,1,0,1,0"/>
   <wangtile tileid="206" wangid="0,0,0,0,1,0,1,0"/>
   <wangtile tileid="209" wangid="1,0,1,0,0,0,1,0"/>
   <wangtile tileid="210" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="216" wangid="1,0,0,0,0,0,1,0"/>
   <wangtile tileid="226" wangid="0,0,0,0,0,0,1,0"/>
   <wangtile tileid="229" wangid="1,0,1,0,1,0,0,0"/>
   <wangtile tileid="230" wangid="0,0,1,0,1,0,0,0"/>
   <wangtile tileid="231" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="232" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="233" wangid="1,0,1,0,0,0,0,0"/>
   <wangtile tileid="234" wangid="0,0,1,0,0,0,0,0"/>
   <wangtile tileid="236" wangid="1,0,0,0,0,0,0,0"/>
  </wangset>
  <wangset name="candy" type="edge" tile="274">
   <wangcolor name="ground" color="#ff9cc4" tile="238" probability="1"/>
   <wangtile tileid="238" wangid="1,0,1,0,1,0,1,0"/>
   <wangtile tileid="239" wangid="0,0,1,0,1,0,1,0"/>
   <wangtile tileid="249" wangid="1,0,0,0,1,0,1,0"/>
   <wangtile tileid="250" wangid="0,0,0,0,1,0,1,0"/>
   <wangtile tileid="251" wangid="1,0,1,0,0,0,1,0"/>
   <wangtile tileid="252" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="253" wangid="1,0,0,0,0,0,1,0"/>
   <wangtile tileid="254" wangid="0,0,0,0,0,0,1,0"/>
   <wangtile tileid="255" wangid="1,0,1,0,1,0,0,0"/>
   <wangtile tileid="256" wangid="0,0,1,0,1,0,0,0"/>
   <wangtile tileid="257" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="258" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="259" wangid="1,0,1,0,0,0,0,0"/>
   <wangtile tileid="262" wangid="0,0,1,0,0,0,0,0"/>
   <wangtile tileid="263" wangid="1,0,0,0,0,0,0,0"/>
  </wangset>
  <wangset name="ice" type="edge" tile="341">
   <wangcolor name="ground" color="#5fa9dc" tile="275" probability="1"/>
   <wangtile tileid="275" wangid="1,0,1,0,1,0,1,0"/>
   <wangtile tileid="276" wangid="0,0,1,0,1,0,1,0"/>
   <wangtile tileid="284" wangid="1,0,0,0,1,0,1,0"/>
   <wangtile tileid="285" wangid="0,0,0,0,1,0,1,0"/>
   <wangtile tileid="286" wangid="1,0,1,0,0,0,1,0"/>
   <wangtile tileid="290" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="291" wangid="1,0,0,0,0,0,1,0"/>
   <wangtile tileid="300" wangid="0,0,0,0,0,0,1,0"/>
   <wangtile tileid="301" wangid="1,0,1,0,1,0,0,0"/>
   <wangtile tileid="330" wangid="0,0,1,0,1,0,0,0"/>
   <wangtile tileid="331" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="332" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="333" wangid="1,0,1,0,0,0,0,0"/>
   <wangtile tileid="338" wangid="0,0,1,0,0,0,0,0"/>
   <wangtile tileid="340" wangid="1,0,0,0,0,0,0,0"/>
  </wangset>
  <wangset name="desert" type="edge" tile="396">
   <wangcolor name="ground" color="#dba34f" tile="342" probability="1"/>
   <wangtile tileid="342" wangid="1,0,1,0,1,0,1,0"/>
   <wangtile tileid="355" wangid="0,0,1,0,1,0,1,0"/>
   <wangtile tileid="356" wangid="1,0,0,0,1,0,1,0"/>
   <wangtile tileid="357" wangid="0,0,0,0,1,0,1,0"/>
   <wangtile tileid="364" wangid="1,0,1,0,0,0,1,0"/>
   <wangtile tileid="365" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="366" wangid="1,0,0,0,0,0,1,0"/>
   <wangtile tileid="374" wangid="0,0,0,0,0,0,1,0"/>
   <wangtile tileid="375" wangid="1,0,1,0,1,0,0,0"/>
   <wangtile tileid="376" wangid="0,0,1,0,1,0,0,0"/>
   <wangtile tileid="384" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="385" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="386" wangid="1,0,1,0,0,0,0,0"/>
   <wangtile tileid="394" wangid="0,0,1,0,0,0,0,0"/>
   <wangtile tileid="395" wangid="1,0,0,0,0,0,0,0"/>
  </wangset>
 </wangsets>
</tileset>
