@Episode 11 number=9

- bg=stacks music=CAPER: Teo's Mark Ten Comparative Gravitometer was Bram's kitchen scales with a flag on it. | 泰奥的第十型比较重力仪，就是布拉姆的厨房秤上插了一面小旗。
teo 2: Exhibit one! A brass button, lost last week. Weight: one button. | 一号样品！黄铜纽扣，上周丢的。重量：一颗纽扣。
teo: Exhibit two. Same sort of button, on the shelf for ten years. | 二号样品。同款纽扣，在架上放了十年。
teo surprise !: Weight: one potato. | 重量：一颗土豆。
odile: That cannot be right. I dust that button. | 这不可能。那颗纽扣我常掸灰的。
me: Do you ever pick it up? | 你拿起来过吗？
odile evade: One dusts round. | 掸灰是绕着掸的。
teo: Exhibit three, sixty years. Give me a hand, {0}. Bend your knees. | 三号样品，六十年。搭把手，{0}。腿弯一点。
- shake sound=Crash vibrate=0.3: The scales went through the desk. The little flag came down afterwards, by itself. | 秤砸穿了桌子。那面小旗过了一会儿才自己飘下来。
bram sad enter: My scales. | 我的秤。
-: He looked at the hole. Teo, for once, had nothing ready. | 他望着那个窟窿。泰奥难得地一句词也没有。
* teo+15: It was my end that slipped. | 是我这头没抬稳。
  teo surprise: It wasn't, it was... Nobody's ever taken the blame for me. It's very disorienting. | 不是，明明是……还从来没人替我背过锅。我有点找不着北了。
* bram+15: Climb down and find all the pieces. | 钻下去，把零件全找回来。
  -: I found the pan, the spring and all seven weights, and laid them in his hand in order of size. | 我找回了秤盘、弹簧和全部七个砝码，按大小摆在他手心里。
  bram smile: Even the little one. | 连最小的都在。
* odile+10: Write down the result first. | 先把结果记下来。
  odile smile: Quite right. If one must lose a desk, one should at least gain a figure. | 很对。既然损失了一张桌子，至少应当换回一个数据。
- fade music=UNDERTOW clear: We weighed all afternoon. It wasn't size that mattered, or even only age. | 我们称了一下午。要紧的不是大小，甚至也不全是年头。
-: By four o'clock we had broken a plank, a pulley and one of Odile's rules of thumb. | 到四点钟，我们已经弄坏了一块木板、一只滑轮，以及奥黛尔的一条经验之谈。
teo: This anchor's hardly gained an ounce, because nobody cares. But I can't shift that hair ribbon with a crowbar. | 这只锚几乎没变重，因为没人在乎它。可那根发带，我拿撬棍都撬不动。
suyin sleepy: It's being thought about. Somebody lies awake not coming for it. | 因为有人在想它。有人夜夜醒着，就是不来领。
me: So things get heavier the longer they're missed. | 所以，东西被惦记得越久，就越重。
posy sad: Well, I could have told you that. I just didn't know it showed. | 这个我早就知道。我只是没想到还能称得出来。
me: The tower creaked when Mrs Dunlin took her spoon out. It was relieved. | 邓林太太把勺子带出门的时候，塔响了一声。它是松了口气。
teo: And the earlies? I tried the kettle. It weighs nothing. It practically helps you lift it. | 那早到物呢？我称过那把壶，一点分量都没有，简直是在帮你抬它。
suyin: Well, they're not waiting for anyone. They've arrived. | 因为它们不用等谁呀。它们已经到了。
odile closed: Ninety thousand items. Teo, what is the total? | 九万件。泰奥，总重是多少？
teo evade sweat: I did it twice, and then I did it in a funny voice, and it didn't help. | 我算了两遍，又用滑稽的腔调念了一遍，都没用。
teo sad: We're keeping a mountain on top of a cellar. | 我们在一间地窖上面，存了一座山。
odile angry: The Vault has stood for two hundred years by keeping things. I will not be told that it is falling down for the same reason. | 微光阁靠保管东西屹立了两百年。我不接受它正因同一个理由而倒塌的说法。
- show=odile evade: She squared the ledger on what was left of the desk. Her glove was not quite steady. | 她把总账在残存的桌面上摆正。那只戴手套的手不太稳。
* odile+10: You kept them well. That's not the fault. | 你保管得很好，错不在这里。
  odile sad: That is kind. It is not the same as a remedy, but it is noted. | 你很好心。好心不等于办法，不过，记下了。
* suyin+10: Then somebody's still missing them. | 这说明还有人在想念它们。
  suyin smile: Yes. It's a mountain of people who haven't forgotten. I think that's rather nice, for a disaster. | 是呀。这是一座由忘不掉的人堆成的山。作为灾难，还挺动人的。
odile: We shall put up a notice in Marram, reminding the public of our hours. That ought to do it. | 我们去沙芦镇贴一张告示，提醒公众我们的开放时间。这样应该就行了。
