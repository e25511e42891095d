@DLC 8502

- bg=hall music=HEARTH sound=Knock: On Midwinter Eve the post fell in at our door, with a temperature. | 冬至前夜，邮差一头栽进了我们的门，还发着烧。
tam: Forty parcels for Marram. I went to the wrong end of the causeway. There's two of it today. | 沙芦镇的四十个包裹。我走到堤道的另一头来了。今天它有两条。
posy shout: Bed! Now! Teo, get his boots! | 上床！马上！泰奥，脱他的靴子！
tam: But they've got to be there by morning. It's the only night anyone's pleased to see me. | 可天亮前必须送到啊。一年里就这一晚，大家看见我是高兴的。
bram: I'll go. {0} can read the labels. | 我去。{0}认标签。
- door bg=frost sound=Wind: The causeway was a white line ruled across the dark. Bram put the sledge rope over his shoulder and leaned. | 堤道是黑暗里画出的一道白线。布拉姆把雪橇绳搭上肩，身子往前一倾。
me: Thirty-nine have addresses. This one's been in the wet. All it says is "the one who leaves the". | 三十九个有地址。这一个泡过水，只剩下几个字：“给那位总是留下……”
bram: Leaves the what? | 留下什么？
me: That's where it runs. | 后面洇掉了。
bram: Ask around. | 问问看。
- fade bg=village music=CAPER: Bram delivers a parcel by filling the doorway and holding it out. Several people put their hands up. | 布拉姆送包裹的办法是堵住整个门口，把东西一递。好几个人举起了双手。
-: At each house I showed the blotted label. At the first, an old man turned it over and coughed. | 每到一家，我都出示那张洇了的标签。头一家的老头儿翻来覆去看了看，咳了一声。
voice: Couldn't say. Might be whoever leaves the kindling. It's on my step every Monday, split small, for my hands. | 说不好。兴许是留下劈柴的那位。每星期一都搁在我门口，劈得细细的，照顾我这双手。
bram evade: Next house. | 下一家。
voice: The one who leaves the fish, would it be? All that winter Jack was laid up. We never saw who. | 是留下鱼的那位吧？杰克卧床那一整个冬天都有。我们从没见着是谁。
bram evade sweat: Getting late. | 不早了。
-: Someone had left a mended gate. Someone had left soup. It was always before dawn, on the low tide, with very large footprints. | 有人留下过修好的院门。有人留下过汤。总是在天亮前，趁着退潮，脚印特别大。
-: Nobody had the least idea. They all said so, looking straight at me, and not at all at the man holding the sledge. | 谁都毫无头绪。他们全这么说，眼睛直直地看着我，一眼也不看那个拉雪橇的人。
dunlin: That's thirty-nine. And you've one left over? Fancy. | 三十九个了。还剩一个？真稀奇。
me: Mrs Dunlin, this label smells of tea. Somebody's blotted it on purpose. | 邓林太太，这标签有股茶味。是有人故意弄洇的。
dunlin: If it had a name on, he'd say there'd been a mistake. Undeliverables go to the Vault, don't they? Mind how you go. | 写上名字，他就会说是送错了。无法投递的东西归微光阁，对吧？路上当心。
- fade bg=causeway music=GLIMMER: It had stopped snowing. We went halfway home without a word, and the parcel rode behind us like a passenger. | 雪停了。我们一言不发地走了一半路，那个包裹像个乘客似的坐在后面。
bram sad: Wasn't for thanks. I owed it. After the boat. | 不是为了让人谢。是我欠的。那条船的事之后。
*: They don't seem to be keeping accounts. | 他们好像没在记账。
  bram: I was. | 我在记。
  me: Then you'll know it was paid off years ago, and you kept going because you like them. | 那你该知道早就还清了。你一直没停，是因为你喜欢他们。
*: Nobody is made to claim. | 不强迫任何人认领。
  bram: No. | 是啊。
  me: But Tam will get in trouble if it isn't signed for. | 不过没人签收的话，塔姆要挨批的。
  bram wry: That's low. | 这招够损。
- sound=Paper: He sat down on the sledge and undid the string, and wound it up, and put it in his pocket. | 他在雪橇上坐下，解开绳子，绕好，放进口袋。
-: It was a pair of boots, enormous, lined with fleece. The soles were cut from soft felt. | 是一双靴子，大得惊人，衬着羊毛。鞋底是软毡做的。
-: The card had sixty signatures. It said, "So you can go on thinking we don't hear you." | 卡片上有六十个签名。写的是：“好让你继续以为我们没听见。”
bram surprise: Fourteen years. I tiptoed. | 十四年。我都是踮着脚的。
me: You're six foot four. | 你一米九三。
bram laugh: Ha! | 哈！
-: It went out over the ice like a barn door opening. Behind us, one after another, the windows of Marram lit up. | 这一声越过冰面，像谷仓的大门被推开。我们身后，沙芦镇的窗户一扇接一扇亮了起来。
bram smile: Get on the sledge, {0}. Want to try them out. | 上雪橇，{0}。我试试鞋。
- clear: He pulled me all the way home under the midwinter stars, and never made a sound. | 在冬至的星空下，他一路把我拉回了家，没发出一点声响。
